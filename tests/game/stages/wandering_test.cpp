// A player in a hurry, who taps from mode to mode while fights are won and lost at the worst moments.
// Change the seed of `dice` to send him another way.
#include <fmt/format.h>

#include <set>

#include "engine/widgets/button.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/stages/modes/battlefield.h"
#include "playtest/view.h"
#include "stages_fixture.h"

namespace vigil {
namespace {

using Names = std::set<std::string>;

// Names are matched whole, number in brackets included. DfRepeat stands in both sets, so it may be
// tapped on the way out and on the way home.
const Names kWaysOut{"DFButtonSet",
                     "DFStart",
                     "EnterDFStageButton(1)",
                     "EnterDFStageButton(101)",
                     "EnterDFStageRe",
                     "GoOffensePortal",
                     "GoOffense",
                     "GoFairyTown",
                     "GoToFairyTown",
                     "DfRepeatScreenOpen",
                     "DfRepeat",
                     "RepeatDFOff",
                     "HoldONOff",
                     "TimeAttOpen",
                     "SaveEnterCurStage(29)",
                     "SaveEnterCurStage(30)",
                     "CheckAutoStage",
                     "EnterCurStage",
                     "AutoNextStage",
                     "BossLevelOpen",
                     "WayPoint"};
const Names kWaysHome{"HomeTown",
                      "GoHome",
                      "TimeAttReward",
                      "RewardDiaAdd",
                      "AutoNextStageCancle",
                      "AllScreenClose",
                      "CloseScreen",
                      "DFStageMenuClose",
                      "EnterDFStageScreenClose",
                      "OffenseREScreenClose",
                      "FairyTomwREScreenClose",
                      "TimeAttREScreenClose",
                      "DfRepeat"};

class Wandering : public StagesTest {
 protected:
  // Taps one control drawn from those on screen that are named in the set, can be used and have a
  // point a finger can reach. Without such a control it plays nothing and returns false, which
  // step() and expectAWayHome() both rely on.
  bool tapOneOf(const Names& names) {
    const View view(scene());
    std::vector<Vec2> points;
    for (Button* control : view.controls()) {
      if (!control->interactable || !names.contains(control->object().name)) continue;
      if (const auto point = view.touchPoint(*control)) points.push_back(*point);
    }
    if (points.empty()) return false;
    const Vec2 point = points[dice.range(0, int(points.size()))];
    play(fmt::format("tap @{},{}", point.x, point.y));
    return true;
  }

  static void slayAll() {
    // Walks a copy of the list, so that an enemy leaving the real one as it dies cannot upset the
    // loop.
    for (Object* enemy : FighterList(enemies())) slay(*enemy);
  }

  // The stage's portal, without the wait for it to recharge.
  static void hurryAlong() {
    stages().homeButtoncoolTime = 1;
    if (!stages().blackScreen->activeSelf()) UIManager::instance->StageScreenOpen();
  }

  void step() {
    // One draw from 0 to 99 picks the deed: 45 in 100 try a way out, 8 a way home, 4 kill the
    // hero, 20 kill the enemies. A way out that was tapped ends the step without the wait below.
    // If none was on screen, the same draw is also under 53 and tries a way home instead.
    const int draw = dice.range(0, 100);
    if (draw < 45 && tapOneOf(kWaysOut)) return;
    if (draw < 53) tapOneOf(kWaysHome);
    if (draw >= 53 && draw < 57) slay(battlefield::hero());
    if (draw >= 57 && draw < 60 && defence().dfOnOff) slay(*defence().cur_crystal);
    if (draw >= 60 && draw < 80) slayAll();
    if (draw == 80) stages().timeAttSec = boss().curBossLevelSec = 1;
    if (draw == 81) defence().offense.sec = defence().fairyTown.sec = 1;
    if (draw >= 85 && isFieldStage(stages().curStageId)) hurryAlong();
    play(fmt::format("wait {}", dice.real(0.02f, 0.8f)));
  }

  static bool restsAtHome() {
    return stages().curStageId == kHomeMap && !defence().dfOnOff && !stages().blackScreen->activeSelf() &&
           !UnitManager::instance->hero->dead;
  }

  // The clear flag may still be up from the night before, so it counts only once it has been seen
  // down. The loop also ends when the defence does, and passes at once if none is running.
  // Reaching 200 turns means that the night hangs.
  void expectTheNightToGoOn() {
    int turns = 0;
    for (bool begun = false; defence().dfOnOff && !(begun && defence().clear) && ++turns < 200; play("wait 0.3")) {
      begun = begun || !defence().clear;
      slayAll();
    }
    EXPECT_LT(turns, 200);
  }

  void expectAWayHome() {
    // The tap comes first in the condition, so a way home still on screen is taken even when the
    // hero already rests at home. The loop ends only when nothing is left to tap and he is at
    // rest, or after 400 turns.
    for (int turn = 0; turn < 400 && (tapOneOf(kWaysHome) || !restsAtHome()); ++turn) play("wait 0.5");
    if (defence().holdPosOnOff) tapOneOf({"HoldONOff"});
    ASSERT_TRUE(restsAtHome());
    // Exactly one map may be left in the scene, the first of the defence maps; a second would be
    // one that a mode failed to take away.
    EXPECT_EQ(scene().allWithTag(tag::kMap), std::vector{defence().cur_dfMaps[0]});
    EXPECT_TRUE(enemies().empty());
    EXPECT_TRUE(scene().allWithTag(tag::kEnemy).empty());
    play("see DFButtonSet\nsee TimeAttOpen\nsee BossLevelOpen\nnosee HomeTown\nnosee TimeAttReward");
  }

  // All choices come from this one generator, so a draw added or removed anywhere changes the
  // whole route after it.
  Random dice{1};
};

TEST_F(Wandering, NoModeHangsAndTheWayHomeIsAlwaysOpen) {
  boot("set DfLevel 198\nset StageLimit1 30\nset timeAttTicket 500\nset bossArenaTicket 500");
  // A failed assert in a helper returns from that helper only, so HasFailure() is what stops
  // further rounds.
  for (int round = 0; round < 15 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    if (round % 3 == 0) enterStage(29);
    for (int steps = dice.range(20, 120); steps > 0; --steps) step();
    if (round % 2 == 0) expectTheNightToGoOn();
    // Rounds 4, 9 and 14 kill the game wherever the steps have left it, and the way home must be
    // open after the new boot too.
    if (round % 5 == 4) play("kill\nset DfLevel 198\nboot");
    expectAWayHome();
  }
}

}  // namespace
}  // namespace vigil
