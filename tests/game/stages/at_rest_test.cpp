// Those who follow the hero, once he stands still in town, stand where they are seen whole and hide nothing that is
// tapped; and the companion never walks in front of him.
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rig.h"
#include "engine/graphics/visual.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "game/combat/fighters/fighter_fsm.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/growth/hero/dra_ui_receive.h"
#include "platform/assets.h"
#include "platform/data.h"
#include "playtest/saves.h"
#include "scenes/combat/figure.h"
#include "scenes/kit/display_covers.h"
#include "stages_fixture.h"

namespace vigil {
namespace {

using testing::IsEmpty;

class AtRest : public StagesTest {
 protected:
  // As it is drawn, on the canvas.
  Rect drawn(const Object& figure) {
    const Rig& rig = *figure.get<Rig>();
    const float scale = dynamic_cast<const Figure*>(&rig) ? Figure::kScale : 1.f;
    return (scene().camera().worldToCanvas() * pixelsToWorld(figure, 1, rig.flipX) * Transform::of({}, {scale, scale}))
        .boundsOf(rig.art().bounds);
  }

  // Bongba's stall, painted with the map, as it is drawn on the canvas.
  Rect stall() {
    const Assets& assets = scene().device().assets;
    for (const Data& prop : assets.data("data/maps/home.json")["props"].items()) {
      if (prop["sprite"].asString() != "props/stall") continue;
      const Transform toCanvas =
          scene().camera().worldToCanvas() * Transform::of(prop["at"].at(0).asVec2(), Vec2{1, -1} / kPixelsPerUnit);
      return toCanvas.boundsOf(assets.sprite("props/stall").bounds);
    }
    ADD_FAILURE() << "the town has no stall";
    return {};
  }

  // Those who follow him, the party and the companion, that are in `state`.
  std::vector<const Object*> following(FighterFSM::State state) {
    std::vector<const Object*> found;
    const auto add = [&](const Object* ally) {
      const auto* fighter = ally ? ally->get<FighterFSM>() : nullptr;
      if (fighter && ally->activeInHierarchy() && fighter->currentState == state &&
          std::ranges::find(found, ally) == found.end())
        found.push_back(ally);
    };
    for (const Handle<Object>& ally : UnitManager::instance->units) add(ally.get());
    add(UnitManager::instance->draLadyObj);
    return found;
  }

  // What an ally at rest stands on: the townsfolk, the portals, the crystal and Bongba's stall, their names, the
  // display, the hero or the companion where it is drawn over them; or where its figure lies past the canvas's edge.
  // The red dragon, 351 x 345 px as drawn, is wider than every opening of the square in these views (the widest,
  // between Bongba's stall and the Crystal Defense portal, is 345 px), so it stands in that opening, its edges reaching
  // a few pixels into either side, and over the names; with the hero at Bongba, behind him, where his body leaves it no
  // more room than to reach 10 px into the portal's. So it may reach into what is tapped by no more than the margin
  // that the others keep.
  std::vector<std::string> misplaced() {
    static const std::vector<std::string> kTapped{"TimeAttOpen",   "BossLevelOpen", "MissonScreenOpen",
                                                  "RedPortalOpen", "MixScreenOpen", "GambleScreenOpen",
                                                  "DFStart"};
    static const std::vector<std::string> kNames{"Time Attack", "Boss Dungeon",   "Ria", "Roy", "Synthesis",
                                                 "Bongba",      "Crystal Defense"};
    constexpr const char* kTooWide = "units/75_antares";
    constexpr float kSliver = 12, kTouching = 4;
    const auto rectOf = [](const Data& item) {
      const Data& r = item["rect"];
      return Rect{r.at(0).asFloat(), r.at(1).asFloat(), r.at(2).asFloat(), r.at(3).asFloat()};
    };
    const Data shown = Data::parse(dump(), "dump");
    std::vector<std::pair<std::string, Rect>> tapped{{"the crystal", drawn(*defence().cur_crystal)},
                                                     {"Bongba's stall", stall()}},
        names, display;
    for (const Data& control : shown["controls"].items()) {
      const std::string name = control["name"].asString();
      // A coin over an ally is tapped on the field.
      if (name == "TouchGold") continue;
      (std::ranges::find(kTapped, name) != kTapped.end() ? tapped : display).emplace_back(name, rectOf(control));
    }
    for (const Data& label : shown["labels"].items()) {
      if (std::ranges::find(kNames, label["text"].asString()) != kNames.end())
        names.emplace_back(label["text"].asString(), rectOf(label));
    }
    const DisplayCovers covers = Display::of(scene()).measured();
    for (const Rect& part : covers.above) display.emplace_back("the display", part);
    display.emplace_back("the display's foot", covers.foot);
    std::vector<std::string> found;
    // Seconds after he came to rest, all have come to theirs; one that still walks is held up by another.
    for (const Object* ally : following(FighterFSM::State::Move)) {
      found.push_back(
          fmt::format("{} still walks, at {:.2f},{:.2f}", ally->name, ally->position().x, ally->position().y));
    }
    for (const Object* ally : following(FighterFSM::State::Idle)) {
      const Rect figure = drawn(*ally);
      const bool tooWide = ally->name == kTooWide;
      const auto on = [&](const std::vector<std::pair<std::string, Rect>>& those, float allowed) {
        for (const auto& [name, at] : those) {
          const Rect both = at.clippedTo(figure);
          if (both.w > allowed && both.h > allowed)
            found.push_back(fmt::format("{} at {:.2f},{:.2f} on {}, {:.0f} x {:.0f} px", ally->name, ally->position().x,
                                        ally->position().y, name, both.w, both.h));
        }
      };
      if (figure.x < 0 || figure.y < 0 || figure.right() > covers.inSight.w || figure.bottom() > covers.inSight.h)
        found.push_back(fmt::format("{} past the edge", ally->name));
      on(display, 0);
      on(tapped, tooWide ? kSliver : 0);
      if (!tooWide) on(names, 0);
      // Of two at the same height either may be drawn over the other.
      std::vector<std::pair<std::string, Rect>> under;
      for (const Object* them : {UnitManager::instance->playerObj, UnitManager::instance->draLadyObj}) {
        if (them != ally && them->activeInHierarchy() &&
            ally->get<Rig>()->sortingOrder >= them->get<Rig>()->sortingOrder)
          under.emplace_back(them == UnitManager::instance->playerObj ? "the hero" : "the companion", drawn(*them));
      }
      on(under, kTouching);
    }
    return found;
  }
};

// A late save at home, after the Monster Store is opened and closed, and after a tap on Ria and on Roy, twenty looks
// a second apart from 5 s on, in each language; and once more with the Monster Store opened first, as the tour does.
TEST_F(AtRest, ALateSavesPartyStandsClearOfTheSquareTheDisplayAndTheEdges) {
  using Visit = std::pair<const char*, const char*>;
  const Visit home{"home", "wait 1"}, store{"after the Monster Store", "tap GambleScreenOpen\ntap AllScreenClose"},
      ria{"after Ria", "tap MissonScreenOpen"}, roy{"after Roy", "tap RedPortalOpen"};
  std::map<std::string, int> badLooks;
  std::vector<std::string> first;
  for (const auto& [language, chosen] : {std::pair{"en", 0}, std::pair{"ko", 1}, std::pair{"ja", 2}}) {
    for (const std::vector<Visit>& visits : {std::vector{home, store, ria, roy}, std::vector{store}}) {
      newDevice();
      play(tourSaveScript("late_save") + fmt::format("set TransNum {}\nboot", chosen));
      for (const auto& [place, visit] : visits) {
        play(visit);
        play("wait 4");
        const std::string where = fmt::format("{}, {}{}", language, place, visits.size() == 1 ? " first" : "");
        for (int look = 0; look < 20; ++look) {
          play("wait 1");
          const std::vector<std::string> faults = misplaced();
          if (faults.empty()) continue;
          ++badLooks[where];
          if (first.size() < 400) first.push_back(fmt::format("{}, look {}: {}", where, look, faults[0]));
        }
      }
      play("quit");
    }
  }
  EXPECT_THAT(badLooks, IsEmpty()) << testing::PrintToString(first);
}

// A new player's first mornings, tick by tick: while the hero stands in town, the companion never walks in front of
// him, nor does what she says cover him.
TEST_F(AtRest, TheCompanionNeverCrossesInFrontOfTheHero) {
  play(
      "boot\ntap IntroOpen\ntap IntroOpen\ntap IntroOpen\ntap IntroOpen\nwait 2\n"
      "tap IntroOpen\ntap IntroOpen\ntap IntroOpen\ntap IntroOpen");
  const Object& hero = *UnitManager::instance->playerObj;
  const Object& companion = *UnitManager::instance->draLadyObj;
  const DraUIReceive& voice = *companion.get<DraUIReceive>();
  Widget& bubble = *voice.draDialogue->parentWidget();
  std::vector<std::string> faults;
  int64_t standing = 0;
  for (int64_t tick = ticksIn(240); tick > 0 && faults.size() < 10; --tick) {
    playtest().tick();
    if (UnitManager::instance->hero->moving || defence().dfOnOff) continue;
    ++standing;
    const Rect his = drawn(hero), hers = drawn(companion);
    const bool inFront = companion.position().y < hero.position().y && hers.overlaps(his);
    const bool said = voice.draCanvas->activeInHierarchy() && bubble.opacity > 0 && bubble.canvasRect().overlaps(his);
    if (inFront || said)
      faults.push_back(fmt::format(
          "at {:.2f} s: {} at {:.2f},{:.2f}, he at {:.2f},{:.2f}", static_cast<float>(scene().ticks()) * kTick,
          inFront ? "she stands in front of him" : "her bubble covers him", companion.position().x,
          companion.position().y, hero.position().x, hero.position().y));
  }
  EXPECT_THAT(faults, IsEmpty());
  EXPECT_GT(standing, ticksIn(60));
}

}  // namespace
}  // namespace vigil
