// Speech bubbles stand where they can be read whole, and one that waits for another is never seen.
#include <set>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/label.h"
#include "game/combat/party/unit_manager.h"
#include "game/growth/hero/dra_ui_receive.h"
#include "game/meta/tutorial/speech.h"
#include "game/texts/translation_manager.h"
#include "playtest/saves.h"
#include "scenes/kit/display_covers.h"
#include "scenes/stages/crystal_view.h"
#include "stages_fixture.h"
#include "tour/inspection.h"

namespace vigil {
namespace {

class BubblesTest : public StagesTest {
 protected:
  // Each bubble of the hero and the companion that is seen and lies under the display or on the crystal.
  std::vector<std::string> misplaced() {
    const DisplayCovers covers = Display::of(scene()).measured();
    std::vector<Rect> display = covers.above;
    display.push_back(covers.foot);
    const Transform toCanvas = scene().camera().worldToCanvas();
    const auto [low, high] = crystalReach(*defence().cur_crystal);
    const Vec2 foot = toCanvas(low), top = toCanvas(high);
    const Rect crystal{foot.x, top.y, top.x - foot.x, foot.y - top.y};
    std::vector<std::string> found;
    for (Object* speaker : {UnitManager::instance->playerObj, UnitManager::instance->draLadyObj}) {
      const DraUIReceive& voice = *speaker->get<DraUIReceive>();
      Widget& body = *voice.draDialogue->parentWidget();
      if (!voice.draCanvas->activeInHierarchy() || body.opacity <= 0) continue;
      // Less a little that rounding may leave.
      const Rect at = body.canvasRect().grown(-0.5f, -0.5f);
      const bool under = std::ranges::any_of(display, [&](const Rect& part) { return part.overlaps(at); });
      if (under || at.x < 0 || at.right() > covers.inSight.w || at.overlaps(crystal))
        found.push_back(fmt::format("\"{}\" at {},{} {}x{}", voice.draDialogue->plainText(), at.x, at.y, at.w, at.h));
    }
    return found;
  }
};

// Over a new player's first mornings the townsfolk talk while the party chats: the companion's "I'm just a regular
// dragon." comes while Bongba's bubble is shown where hers would stand, and in Korean a line of the hero's is shown in
// the tick in which Roy's, which gives way to it, is shown again.
TEST_F(BubblesTest, OneThatWaitsIsNeverSeen) {
  for (const char* language : {"en", "ko"}) {
    newDevice();
    options.language = language;
    play(
        "boot\ntap IntroOpen\ntap IntroOpen\ntap IntroOpen\ntap IntroOpen\nwait 2\n"
        "tap IntroOpen\ntap IntroOpen\ntap IntroOpen\ntap IntroOpen");
    std::set<std::string> faults;
    for (int64_t tick = ticksIn(400); tick > 0; --tick) {
      playtest().tick();
      for (const std::string& fault : inspectSaying(scene())) faults.insert(fmt::format("{}: {}", language, fault));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    play("quit");
  }
}

// A late night repeating under its bar, with AUTO on, and then lost: the party says its longest lines, the
// companion hers about the night and about holding the guardians in position.
TEST_F(BubblesTest, ThePartysStayOnTheOpenGroundAndOffTheCrystal) {
  // The save keeps the language chosen.
  for (const auto& [language, chosen] : {std::pair{"en", 0}, std::pair{"ko", 1}}) {
    newDevice();
    play(saveScript("late") + fmt::format("set TransNum {}\nset DfLevel 1148\nset BestDfLevel 1148\n", chosen));
    boot();
    play("tap AutoButton");
    startDefence();
    play("tap DfRepeatScreenOpen\ntap DfRepeat");
    ASSERT_TRUE(defence().repeatDF);
    const TextArray& companion = texts().ranDragonScriptText;
    const TextArray& hero = texts().ranPlayerScriptText;
    const std::vector<std::pair<Speaker, std::string>> lines{
        {Speaker::Companion, companion[1].substr(0, companion[1].find('&'))},
        {Speaker::Companion, companion[4].substr(0, companion[4].find('&'))},
        {Speaker::Hero, hero[12].substr(0, hero[12].find('&'))},
        {Speaker::Companion, companion[5].substr(0, companion[5].find('&'))}};
    std::set<std::string> faults;
    for (int round = 0; round < 8; ++round) {
      if (round == 4) defence().DfFail();
      for (const auto& [speaker, line] : lines) {
        say(speaker, line);
        for (int64_t tick = ticksIn(2.5); tick > 0; --tick) {
          playtest().tick();
          for (const std::string& fault : misplaced())
            faults.insert(fmt::format("{}, {}: {}", language, round < 4 ? "repeating" : "lost", fault));
        }
      }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    play("quit");
  }
}

}  // namespace
}  // namespace vigil
