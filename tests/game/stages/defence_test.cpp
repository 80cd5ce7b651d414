/*
 * Plays nights of the defence by script: a test boots a save, starts the defence, then wins, loses
 * or leaves, and compares the saved values and the objects on the field. What may still happen
 * after a delay is tested by waiting before the check. Where play alone would not surely bring
 * about a state, the fields of the running defence are set directly.
 */
#include "game/stages/modes/event_unit01_fsm.h"
#include "stages_fixture.h"

namespace vigil {
namespace {

using Defence = StagesTest;

TEST_F(Defence, TheHundredthNightPaysOnceAndMovesToTheNextMap) {
  boot("set DfLevel 100");
  startDefence();
  EXPECT_EQ(std::ranges::count_if(enemies(), [](Object* enemy) { return enemy->get<PlayerParams>()->df_Boss; }), 1);
  winWave();
  const int before = saved("diacost");
  play("tap DFClearDiaAdd");
  // The tap has already claimed the reward, so this second claim must leave the gain at 1000.
  defence().DFClearDiaAdd();
  play("wait 4\nexpect DfLevel == 101\nexpect BestDfLevel == 101");
  EXPECT_EQ(saved("diacost") - before, 1000);
  EXPECT_TRUE(defence().cur_dfMaps[1]->activeSelf());
  EXPECT_FALSE(defence().cur_dfMaps[0]->activeSelf());
  EXPECT_FALSE(enemies().empty());
}

TEST_F(Defence, AFallenCrystalGoesBackAndRepeatsUntilToldOtherwise) {
  boot("set DfLevel 57");
  startDefence();
  slay(*defence().cur_crystal);
  // The loss at 57 takes both the level and the best level back five nights, to 52. The first tap
  // on RepeatDFOff only brings up a message; after one win the same tap ends the repeating, so the
  // second win leads to 53.
  play("wait 1\nexpect DfLevel == 52\nexpect BestDfLevel == 52\ntap RepeatDFOff\nsee \"Repeat unlocked after\"");
  winWave();
  play("expect DfLevel == 52\nsee \"1/100\"\ntap RepeatDFOff\nwait 4");
  winWave();
  play("expect DfLevel == 53");
}

TEST_F(Defence, GoingHomeDuringTheLastSearchWinsNothing) {
  boot("set DfLevel 7");
  startDefence();
  // Sets the count of the dead to the wave's total, so that the party goes home with the night all
  // but won.
  defence().unitDie = defence().sponCount;
  defence().AllEnemyDie();
  play("tap HomeTown\nwait 15\nexpect DfLevel == 7");
  EXPECT_TRUE(enemies().empty());
}

TEST_F(Defence, TheSpeedStepCarriesIntoLaterWaves) {
  boot();
  startDefence();
  play("tap SponSpeed4xButton");
  winWave();
  play("wait 4");
  EXPECT_FLOAT_EQ(defence().sponSpeed, defence().normalsponSpeed * 0.25f);
}

TEST_F(Defence, TheWatchdogEndsAWaveThatEmptiedWithoutKills) {
  boot();
  startDefence();
  defence().sponMonBreak = true;
  // Switched off rather than slain, the enemies leave the field without a kill to count.
  for (Object* enemy : enemies()) enemy->setActive(false);
  play("until DFClearDiaAdd 40");
}

TEST_F(Defence, AnEmptyFieldSeenInOneRunWinsNoNightOfTheNext) {
  boot("set DfLevel 7");
  // The stage is entered anew until CheckEnemyEmpty is caught set, since that is the state which
  // must not win night 7 in the run started below.
  while (!defence().CheckEnemyEmpty) {
    defence().EnterDFStage(7);
    play("wait 0.1");
  }
  defence().DfHome();
  play("wait 9.8");
  startDefence();
  play("expect DfLevel == 7");
}

TEST_F(Defence, TheGoldDungeonKeepsTheNightWhetherWonOrLost) {
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won);
    newDevice();
    boot("set DfLevel 40");
    startDefence();
    play("tap GoOffensePortal\ntap GoOffense\nwait 2");
    EXPECT_TRUE(defence().cur_red_crystal->activeSelf());
    EXPECT_TRUE(defence().cur_dfMaps[1]->activeSelf());
    if (won) winWave();
    if (!won) slay(*defence().cur_crystal);
    play("wait 4\nexpect DfLevel == 40\nexpect offenseSec > 200\nnosee RepeatDFOff");
    EXPECT_FALSE(defence().cur_red_crystal->activeSelf());
    EXPECT_TRUE(defence().cur_dfMaps[0]->activeSelf());
    EXPECT_FALSE(enemies().empty());
  }
}

TEST_F(Defence, ANestSpawnsUntilItIsDestroyed) {
  boot("set DfLevel 12");
  startDefence();
  defence().EnemyOffAll();
  MonsterManager::instance->DfOpBatSpon();
  Object& nest = *enemies().back();
  // Gives ranSpot02 up to 500 turns of 0.02, ten seconds in all, to leave zero.
  for (int turn = 0; turn < 500 && defence().ranSpot02 == Vec2{}; ++turn) play("wait 0.02");
  EXPECT_LT(distance(defence().ranSpot02, nest.position()), 1);
  slay(nest);
  play("wait 0.6");
  EXPECT_FALSE(nest.activeSelf());
  EXPECT_EQ(std::ranges::count(enemies(), &nest, &Handle<Object>::get), 0);
}

}  // namespace
}  // namespace vigil
