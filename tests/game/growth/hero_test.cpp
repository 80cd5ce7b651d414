/*
 * Boots a game from a script of saved values, acts on it by taps or by direct calls on its live
 * managers, and checks both what is saved and what the fighters and labels hold. Each test boots
 * before it uses sheet() or party(), because these dereference the managers' instance pointers.
 */
#include "engine/widgets/label.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/saturating.h"
#include "game/growth/hero/dra_ui_receive.h"
#include "game/growth/hero/main_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "platform/device.h"
#include "support/game_test.h"

namespace vigil {
namespace {

class HeroTest : public GameTest {
 protected:
  static MainManager& sheet() { return *MainManager::instance; }
  static UnitManager& party() { return *UnitManager::instance; }
};

TEST_F(HeroTest, AGainRaisesAtMostOneLevelAndLosesTheRest) {
  bootPastStory("set RebirthCount 3\nset MainLevel0 3");
  sheet().PlayerLevelExpUp(89);
  EXPECT_EQ(sheet().playerLevel, 3);
  // However large the gain, the level goes from 3 to 4 and no further, and curExp is 0 rather than
  // the remainder.
  sheet().PlayerLevelExpUp(kLargestInt);
  play("wait 0.1\nexpect MainLevel0 == 4\nexpect curExp == 0\nexpect SkillPoint == 1");
  EXPECT_EQ(sheet().maxExp, 480);
  // The threshold reads 480 after the level-up, and the next gain, even of 1, brings it to 160, so
  // the order of these checks matters.
  sheet().PlayerLevelExpUp(1);
  EXPECT_EQ(sheet().maxExp, 160);
}

TEST_F(HeroTest, BoughtRowsReachTheFighter) {
  bootPastStory("set goldcost 200\nset diacost 10");
  const PlayerFSM& hero = *party().hero;
  // Copies from before the purchases; hero is a reference to the live fighter, so the checks below
  // read its new values.
  const int attack = hero.playerParams->attackMax, hp = hero.playerParams->maxHp;
  const float speed = hero.curmoveSpeed;
  play("tap MainScreenOpen\ntap LevelUpButton(9)\ntap LevelUpButton(10)\ntap LevelUpButton(5)");
  EXPECT_EQ(hero.playerParams->attackMax, attack + sheet().playerAttLevel);
  EXPECT_EQ(hero.playerParams->maxHp, hp + sheet().playerHpLevel);
  EXPECT_GT(hero.curmoveSpeed, speed);
}

TEST_F(HeroTest, DamagedValuesAreBroughtIntoRange) {
  // Each value lies outside its range on one side: 99 must come down to 30, and -1 must come up to
  // 1.
  bootPastStory(
      "set MainLevel0 2147483647\nset MainLevel4 99\nset MainLevel9 -1\nset RebirthCount 2147483647\n"
      "set relationshipAmount 500\nset relationshipTime 500\nset curExp -1");
  EXPECT_EQ(sheet().playerLevel, 5000);
  EXPECT_EQ(sheet().mainDataBase.FetchMainByID(Main::kAttackSpeed)->Level, 30);
  EXPECT_EQ(sheet().mainDataBase.FetchMainByID(Main::kAttack)->Level, 1);
  EXPECT_EQ(sheet().curPlayerHP, kLargestInt);
  EXPECT_EQ(sheet().relationshipAmount, 100);
}

TEST_F(HeroTest, IntimacyFallsByOneEveryTwoMinutes) {
  bootPastStory("set relationshipAmount 30\nset relationshipTime 60");
  // The checks fall 117, 121 and 241 seconds after the boot, on either side of the first fall and
  // just after the second.
  play(
      "wait 117\nexpect relationshipAmount == 30\nwait 4\nexpect relationshipAmount == 29\n"
      "wait 120\nexpect relationshipAmount == 28");
}

TEST_F(HeroTest, TheCompanionJoinsOneFightAtATimeAndLeavesItAgain) {
  bootPastStory("set relationshipAmount 60\nset relationshipTime 60");
  play("tap DraSkillONRe");
  // Asks a second time without going through the button; the party must still count 2.
  party().draLadyObj->get<DraUIReceive>()->DraSkillONRe();
  EXPECT_EQ(party().units.size(), 2u);
  EXPECT_FALSE(party().companion->dragonLadyATTOff);
  play("wait 60");
  EXPECT_TRUE(party().units.empty());
  EXPECT_TRUE(party().companion->dragonLadyATTOff);
}

TEST_F(HeroTest, TheCompanionsRowFollowsHerWounds) {
  bootPastStory();
  PlayerParams& stats = *party().companion->playerParams;
  stats.SetEnemyAttack(stats.maxHp / 2);
  play("wait 2.1");
  EXPECT_EQ(sheet().DragonRelatUp.necHp->text(), std::to_string(stats.HPInspector));
  // Without this the row could match merely because no wound had landed.
  EXPECT_LT(stats.HPInspector, stats.maxHp);
}

TEST_F(HeroTest, ARebirthInTheMiddleOfANightEndsIt) {
  bootPastStory("set MainLevel0 50\nset DfLevel 30\nset BestDfLevel 30");
  play("tap DFButtonSet\nwait 8");
  // Unless the night is running here, the last check would prove nothing.
  ASSERT_TRUE(DefenceManager::instance->dfOnOff);
  play(
      "tap MainScreenOpen\ntap LevelUpButton(0)\ntap RebirthREScreenOpen\ntap RebirthLevelPlus\nwait 10\n"
      "expect DfLevel == 1\nexpect BestDfLevel == 1\nexpect RebirthStone == 900");
  EXPECT_FALSE(DefenceManager::instance->dfOnOff);
}

TEST_F(HeroTest, ThePlusScreenChargesThePriceThatItShows) {
  ASSERT_TRUE(writeFile(options.data / "settings.json", R"({"developer": true})"));
  bootPastStory("set RebirthCount 2\nset RebirthStone 399");
  // The first purchase takes 399 to 199. After the restart the same lines run again: 199 is less
  // than 200, so nothing is charged and the stones still read 199.
  const std::string buy =
      "tap OptionScreenOpen\ntap DeveloperPanelOpen\ntap PlayerPlusScreen\nsee \"200\"\n"
      "tap PlayerPlusLevelUp\nexpect RebirthStone == 199\n";
  play(buy + "see \"Number of Prestiges : 1\"\nkill\nboot\nwait 10\n" + buy + "see \"Not enough Prestige Stones.\"");
}

TEST_F(HeroTest, AnInfoBubbleOutranksAPlainOne) {
  bootPastStory();
  DraUIReceive& voice = *party().playerObj->get<DraUIReceive>();
  voice.DialogText("chatter one");
  voice.InfoDialogText("a warning");
  // Coming after the warning, this neither replaces it nor waits its turn: once the warning has
  // gone, no chatter follows.
  voice.DialogText("chatter two");
  play("wait 4\nsee \"a warning\"\nwait 1.5\nnosee \"a warning\"\nnosee \"chatter\"");
}

}  // namespace
}  // namespace vigil
