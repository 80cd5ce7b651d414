#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rig.h"
#include "engine/graphics/visual.h"
#include "engine/widgets/widget.h"
#include "game/combat/fighters/fighter_fsm.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "platform/data.h"
#include "playtest/saves.h"
#include "scenes/combat/figure.h"
#include "scenes/kit/clear_move.h"
#include "scenes/kit/display_covers.h"
#include "stages_fixture.h"

namespace vigil {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

Rect rectOf(const Data& item) {
  const Data& r = item["rect"];
  return {r.at(0).asFloat(), r.at(1).asFloat(), r.at(2).asFloat(), r.at(3).asFloat()};
}

struct Sighting {
  bool seen = false, covered = false;
};

// Whether any of the item is in sight, and whether any of it is under the display; past the canvas's edge is neither.
Sighting sightOf(const Rect& item, const Rect& canvas, const std::vector<Rect>& display) {
  constexpr int kSteps = 8;
  Sighting sighting;
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j) {
      const Vec2 at{item.x + item.w * (i + 0.5f) / kSteps, item.y + item.h * (j + 0.5f) / kSteps};
      if (!canvas.contains(at)) continue;
      const bool under = std::ranges::any_of(display, [&](const Rect& part) { return part.contains(at); });
      (under ? sighting.covered : sighting.seen) = true;
    }
  }
  return sighting;
}

const std::set<std::string> kPortalsAndFolk{"TimeAttOpen",   "BossLevelOpen",    "MissonScreenOpen", "RedPortalOpen",
                                            "MixScreenOpen", "GambleScreenOpen", "DFStart"};
const std::set<std::string> kTheirNames{"Time Attack", "Boss Dungeon",   "Ria", "Roy", "Synthesis",
                                        "Bongba",      "Crystal Defense"};

class FieldView : public StagesTest {};

// Across, from the middle of the view in units: within the first a portal stands clear of the side buttons, beyond the
// second it lies past the screen's edge.
constexpr float kClearOfButtons = 3.9f, kPastTheEdge = 6.2f;
// Down and up: how far below and above the middle of the view a portal's spot lies as it goes out of sight.
constexpr float kSightDown = 9.6f + 2.2f, kSightUp = 9.6f + 0.2f;

// The hero walks to the portal and back, then past it above and below, where it stands by a column or the foot's
// buttons, then to the portal across the field and up and down past the crystal. All the while all of his figure stays
// in sight off the display.
TEST_F(FieldView, ASidePortalAndTheHeroAreNeverUnderTheButtonsAsHeWalksToItAndBack) {
  boot("set DfLevel 101");
  startDefence();
  const Vec2 portal = defence().dfEnemyPortals[1]->position();
  ASSERT_GT(portal.x, 10);
  PlayerFSM& hero = *UnitManager::instance->playerObj->get<PlayerFSM>();
  for (const Vec2 goal : {portal - Vec2{1.5f, 0}, Vec2{0, portal.y}, portal + Vec2{-3, 7}, portal + Vec2{-3, -7},
                          Vec2{0, portal.y}, Vec2{1.5f - portal.x, portal.y}, Vec2{0, -6}, Vec2{0, 8}}) {
    for (int step = 0; step < 250; ++step) {
      hero.MoveTo(goal);
      const Vec2 apart = portal - scene().camera().object().position();
      const bool inSight = apart.y > -kSightDown && apart.y < kSightUp;
      ASSERT_TRUE(!inSight || apart.x <= kClearOfButtons || apart.x >= kPastTheEdge)
          << "going to " << goal.x << "," << goal.y << ", at step " << step << ", " << apart.x << "," << apart.y;
      play("wait 0.02");
      const DisplayCovers covers = Display::of(scene()).measured();
      const Rect drawn = reachOnCanvas(scene().camera(), hero.object(), *hero.rig);
      ASSERT_TRUE(liesClear(drawn, covers.inSight, covers.interface))
          << "the hero at " << drawn.x << "," << drawn.y << ", going to " << goal.x << "," << goal.y << ", at step "
          << step;
    }
  }
}

// From the middle of the view, in units, on a canvas 10.8 by 19.2: the inner edges of the side buttons, of the top
// bar, of the tab bar and of AUTO.
constexpr float kColumns = 4.08f, kTopBar = 8.36f, kTabBar = 7.98f, kAutoLeft = 1.62f;
constexpr float kHalfWidth = 5.4f, kHalfHeight = 9.6f;

// How far a crystal reaches from its spot as drawn, with its health bar: `y` is how far below, `bottom()` how far
// above.
Rect reachOfCrystal(const Object& crystal) { return reachOf(crystal, *crystal.get<Rig>()); }

TEST_F(FieldView, TheGoldDungeonsCrystalsAreNeverUnderTheDisplayAsTheHeroGoesUpAndBackAndSouth) {
  boot("set DfLevel 40");
  startDefence();
  play("tap GoOffensePortal\ntap GoOffense\nwait 2");
  const Object& home = *defence().cur_crystal;
  const std::array nests{defence().cur_red_crystal, defence().cur_red_crystal01};
  PlayerFSM& hero = *UnitManager::instance->playerObj->get<PlayerFSM>();
  for (const float goal : {nests[0]->position().y - 1, home.position().y + 1, home.position().y - 7}) {
    for (int step = 0; step < 400; ++step) {
      hero.MoveTo({step % 100 < 50 ? -2.f : 2.f, goal});
      const Vec2 view = scene().camera().object().position();
      const Vec2 down = home.position() - view;
      const Rect reach = reachOfCrystal(home);
      const bool homeClear = std::abs(down.x) + reach.right() <= kAutoLeft && -down.y - reach.y <= kTabBar &&
                             down.y + reach.bottom() <= kTopBar;
      const bool homeGone = -down.y - reach.bottom() >= kHalfHeight || down.y + reach.y >= kHalfHeight;
      ASSERT_TRUE(homeClear || homeGone) << "at step " << step << ", " << down.x << "," << down.y;
      for (const Object* nest : nests) {
        const Vec2 up = nest->position() - view;
        const Rect its = reachOfCrystal(*nest);
        const bool clear = std::abs(up.x) + its.right() <= kColumns && up.y + its.bottom() <= kTopBar;
        const bool gone = up.y + its.y >= kHalfHeight || std::abs(up.x) - its.right() >= kHalfWidth;
        ASSERT_TRUE(clear || gone) << "at step " << step << ", " << up.x << "," << up.y;
      }
      play("wait 0.02");
    }
  }
}

// Between fights a full party stands about off the townsfolk, the portals and the cauldron, off their names and off
// the crystal, however large each ally is drawn: at home, and beside Bongba once his Monster Store has been opened
// and closed.
TEST_F(FieldView, AFullPartyStandsAboutOffWhatIsTappedOnTheSquare) {
  play(saveScript("late") + "boot");
  const auto drawnOnCanvas = [&](const Object& figure) {
    const Rig& rig = *figure.get<Rig>();
    const float scale = dynamic_cast<const Figure*>(&rig) ? Figure::kScale : 1.f;
    return (scene().camera().worldToCanvas() * pixelsToWorld(figure, 1, rig.flipX) * Transform::of({}, {scale, scale}))
        .boundsOf(rig.art().bounds);
  };
  for (const char* visit : {"wait 0.1", "tap GambleScreenOpen\ntap AllScreenClose"}) {
    play(visit);
    for (int look = 0; look < 50; ++look) {
      play("wait 0.5");
      const Data shown = Data::parse(dump(), "dump");
      std::vector<std::pair<std::string, Rect>> kept{{"the crystal", drawnOnCanvas(*defence().cur_crystal)}};
      for (const auto& [list, key, names] :
           {std::tuple{"controls", "name", &kPortalsAndFolk}, std::tuple{"labels", "text", &kTheirNames}}) {
        for (const Data& item : shown[list].items())
          if (names->contains(item[key].asString())) kept.emplace_back(item[key].asString(), rectOf(item));
      }
      for (const Handle<Object>& ally : UnitManager::instance->units) {
        const auto* fighter = ally ? ally->get<FighterFSM>() : nullptr;
        if (!fighter || !ally->activeInHierarchy() || fighter->currentState != FighterFSM::State::Idle) continue;
        const Rect figure = drawnOnCanvas(*ally);
        for (const auto& [name, at] : kept) {
          EXPECT_FALSE(at.overlaps(figure)) << name << " under " << ally->name << " at " << ally->position().x << ","
                                            << ally->position().y << ", " << visit << ", look " << look;
        }
      }
      if (HasFailure()) return;
    }
  }
}

// Night 1148 of a strong hero, in the language chosen: 0 English, 1 Korean, 2 Japanese.
std::string lateNight(int language = 0) {
  return fmt::format(
      "set TransNum {}\nset DfLevel 1148\nset BestDfLevel 1148\nset RebirthCount 1500\nset MainLevel0 5000\n"
      "set MainLevel9 5000\nset MainLevel10 5000\nset offenseSec 0\nset skillSlotPlus 6\n",
      language);
}

// Night 1148 with ten skills in two rows, AUTO on and the night repeating, then the gold dungeon. At every step each
// heart and coin that can be tapped is wholly clear of the display or out of sight, and so is the defended crystal;
// a side portal is clear of the buttons or past the edge.
TEST_F(FieldView, InALateNightNoHeartCoinOrTheCrystalLiesUnderTheDisplay) {
  const std::set<std::string> marks{"TamingThisMonster", "TouchGold"}, onTheField{"PotionOpen"};
  boot(saveScript("late") + lateNight() +
       "set SkillManager4 0\nset SkillManager5 2\nset SkillManager6 3\nset SkillManager7 6\n"
       "set SkillManager8 8\nset SkillManager9 13\n"
       "set SkillAmount4 1\nset SkillAmount5 1\nset SkillAmount6 1\nset SkillAmount7 1\nset SkillAmount8 1\n"
       "set SkillAmount9 1\nset Skill_Level0 9\nset Skill_Level2 9\nset Skill_Level3 9\nset Skill_Level6 9\n"
       "set Skill_Level8 9\nset Skill_Level13 9");
  play("tap AutoButton");
  startDefence();
  play("tap DfRepeatScreenOpen\ntap DfRepeat");
  ASSERT_TRUE(defence().repeatDF);
  std::set<std::string> kindsSeen;
  const Rect canvas{0, 0, scene().engine().canvasSize().x, scene().engine().canvasSize().y};
  const auto check = [&](const std::string& when) {
    const Transform toCanvas = scene().camera().worldToCanvas();
    const Data shown = Data::parse(dump(), "dump");
    const DisplayCovers covers = Display::of(scene()).measured();
    std::vector<Rect> display{covers.topBar, covers.bottom};
    for (const Data& item : shown["controls"].items())
      if (!marks.contains(item["name"].asString()) && !onTheField.contains(item["name"].asString()))
        display.push_back(rectOf(item));
    for (const Data& item : shown["labels"].items())
      if (item["text"].asString().starts_with("Repeat")) display.push_back(rectOf(item));
    std::vector<std::pair<std::string, Rect>> watched;
    for (const Data& item : shown["controls"].items())
      if (marks.contains(item["name"].asString())) watched.emplace_back(item["name"].asString(), rectOf(item));
    // The gold dungeon's coins are found by their collider, which is as wide as the coin.
    for (const Handle<Object>& coin : CostManager::instance->goldCoins) {
      const Vec2 at = toCanvas(coin->position());
      watched.emplace_back("a coin of the gold dungeon", Rect{at.x - 60, at.y - 60, 120, 120});
    }
    const Object& defended = *defence().cur_crystal;
    const Rect reach = reachOfCrystal(defended);
    const Vec2 foot = toCanvas(defended.position() + Vec2{reach.x, reach.y});
    const Vec2 top = toCanvas(defended.position() + Vec2{reach.right(), reach.bottom()});
    const Sighting crystal = sightOf({foot.x, top.y, top.x - foot.x, foot.y - top.y}, canvas, display);
    EXPECT_FALSE(crystal.seen && crystal.covered) << "the crystal at " << foot.x << "," << foot.y << ", " << when;
    for (const Object* portal : defence().dfEnemyPortals) {
      const Vec2 apart = portal->position() - scene().camera().object().position();
      const bool inSight = apart.y > -kSightDown && apart.y < kSightUp;
      const float across = std::abs(apart.x);
      EXPECT_TRUE(!portal->activeInHierarchy() || !inSight || across <= kClearOfButtons || across >= kPastTheEdge)
          << "a portal at " << apart.x << "," << apart.y << " from the view, " << when;
    }
    for (const auto& [name, at] : watched) {
      const Sighting mark = sightOf(at, canvas, display);
      if (mark.seen) kindsSeen.insert(name);
      EXPECT_FALSE(mark.covered) << name << " at " << at.x << "," << at.y << ", " << when;
    }
  };
  for (int step = 0; step < 900 && !HasFailure(); ++step) {
    play("wait 0.1");
    check("in the night, at step " + std::to_string(step));
  }
  play("tap GoOffensePortal\ntap GoOffense\nwait 2");
  for (int step = 0; step < 300 && !HasFailure(); ++step) {
    play("wait 0.1");
    check("in the gold dungeon, at step " + std::to_string(step));
  }
  EXPECT_EQ(kindsSeen.size(), 3);
}

// In a late night the marks of the monsters killed by the top edge, and of the coins that one kill leaves, are pushed
// onto the open ground's edge, where they spread along it, none lying half on another there. Its lay-out differs a
// little from language to language.
TEST_F(FieldView, InALateNightTheMarksPushedToAnEdgeLieNotOnEachOther) {
  constexpr float kNearEdge = 1;
  const std::set<std::string> marks{"TamingThisMonster", "TouchGold"};
  for (const int language : {0, 1, 2}) {
    newDevice();
    boot(saveScript("late") + lateNight(language));
    play("tap AutoButton");
    startDefence();
    play("tap DfRepeatScreenOpen\ntap DfRepeat");
    std::vector<std::string> found;
    for (int step = 0; step < 900; ++step) {
      play("wait 0.1");
      const Data shown = Data::parse(dump(), "dump");
      const Rect ground = Display::of(scene()).measured().openGround;
      // On the open ground, against one of its edges.
      const auto atEdge = [&](const Rect& at) {
        const Rect inside = ground.grown(-kNearEdge, -kNearEdge), outside = ground.grown(kNearEdge, kNearEdge);
        const bool onGround =
            at.x >= outside.x && at.right() <= outside.right() && at.y >= outside.y && at.bottom() <= outside.bottom();
        return onGround &&
               (at.x < inside.x || at.right() > inside.right() || at.y < inside.y || at.bottom() > inside.bottom());
      };
      std::vector<Rect> seen;
      for (const Data& item : shown["controls"].items())
        if (marks.contains(item["name"].asString())) seen.push_back(rectOf(item));
      for (size_t one = 0; one < seen.size(); ++one) {
        for (size_t other = one + 1; other < seen.size(); ++other) {
          const Rect& a = seen[one];
          const Rect& b = seen[other];
          const Rect shared = a.clippedTo(b);
          const bool onEachOther = !shared.empty() && shared.w * shared.h >= std::min(a.w * a.h, b.w * b.h) / 2;
          if (onEachOther && atEdge(a) && atEdge(b))
            found.push_back(fmt::format("language {}, step {}: {},{} and {},{}", language, step, a.x, a.y, b.x, b.y));
        }
      }
    }
    EXPECT_THAT(found, IsEmpty());
    play("quit");
  }
}

}  // namespace
}  // namespace vigil
