// Who the hero's sheet heals: a bought row, a level-up and the plus purchase refill the crystal and the companion; a
// press that buys nothing, a kill and a rebirth leave everyone's health as it is, within a maximum that may fall.
#include <fmt/format.h>

#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/dragon_skills.h"
#include "game/growth/hero/main_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "support/game_test.h"

namespace vigil {
namespace {

class HealthTest : public GameTest {
 protected:
  static PlayerParams& hero() { return *UnitManager::instance->hero->playerParams; }
  static PlayerParams& companion() { return *UnitManager::instance->companion->playerParams; }
  static PlayerParams& crystal() { return *DefenceManager::instance->cur_crystal->get<PlayerParams>(); }

  // Night 100, entered by the game's own door, with the hero at the level that offers a rebirth.
  void enterNight(const std::string& save) {
    bootPastStory("set MainLevel0 50\nset DfLevel 100\nset BestDfLevel 100\n" + save);
    DefenceManager::instance->EnterDFStage(100);
    play("wait 3");
  }
  // A quarter down, and what each has left.
  static std::array<int, 3> hurt() {
    std::array<int, 3> left{};
    int i = 0;
    for (PlayerParams* one : {&crystal(), &hero(), &companion()}) {
      one->curHp = one->maxHp - one->maxHp / 4;
      left[size_t(i++)] = one->curHp;
    }
    return left;
  }
  // Regeneration gives the hero and the companion a few points every five seconds; a refill gives them all.
  static void expectNoneHealed(const std::array<int, 3>& left) {
    EXPECT_LE(crystal().curHp, left[0]);
    EXPECT_LT(hero().curHp, left[1] + hero().maxHp / 100);
    EXPECT_LT(companion().curHp, left[2] + companion().maxHp / 100);
  }
};

TEST_F(HealthTest, APressThatBuysNothingHealsNoOne) {
  enterNight("set goldcost 0\nset diacost 0\nset MainLevel4 30");
  const std::pair<const char*, const char*> presses[] = {
      {"the hero's tab", "tap MainScreenOpen"},
      {"Prestige, then closing the offer",
       "tap LevelUpButton(0)\nsee \"Would you like to prestige?\"\ntap CloseScreen"},
      {"Prestige, held", "tap MainScreenOpen\nhold LevelUpButton(0) 0.5\ntap CloseScreen"},
      {"feeding with no meat", "tap MainScreenOpen\ntap RelationshipUp"},
      {"the hero's panel", "tap PlayerMainABOnOff\ntap CloseScreen"},
      {"the companion's portrait, which opens the equipment tab", "tap EventArmorScroll"},
  };
  for (const auto& [press, taps] : presses) {
    SCOPED_TRACE(press);
    const std::array left = hurt();
    play(taps);
    expectNoneHealed(left);
  }
  // What a held row or a button shown a moment too long may still send.
  for (const Main::Row refused : {Main::kAttack, Main::kAttackSpeed, Main::kMoveSpeed, Main::kPermanentHp}) {
    SCOPED_TRACE(refused);
    const std::array left = hurt();
    MainManager::instance->LevelUpButton(*MainManager::instance->mainDataBase.FetchMainByID(refused));
    expectNoneHealed(left);
  }
  EXPECT_EQ(saved("MainLevel9"), 0);
  EXPECT_EQ(saved("RebirthCount"), 0);
}

TEST_F(HealthTest, ABoughtRowALevelUpAndThePlusPurchaseRefill) {
  ASSERT_TRUE(writeFile(options.data / "settings.json", R"({"developer": true})"));
  enterNight("set goldcost 100000\nset RebirthStone 1000\nset curExp 24999");
  hurt();
  play("tap MainScreenOpen\ntap LevelUpButton(9)\nexpect MainLevel9 == 2");
  EXPECT_GE(crystal().curHp, crystal().maxHp - crystal().maxHp / 20);
  EXPECT_EQ(companion().curHp, companion().maxHp);

  hurt();
  MainManager::instance->PlayerLevelExpUp(1);
  EXPECT_EQ(saved("MainLevel0"), 51);
  EXPECT_EQ(crystal().curHp, crystal().maxHp);
  EXPECT_EQ(companion().curHp, companion().maxHp);

  hurt();
  play("tap OptionScreenOpen\ntap DeveloperPanelOpen\ntap PlayerPlusScreen\ntap PlayerPlusLevelUp");
  EXPECT_EQ(saved("RebirthStone"), 900);
  EXPECT_GE(crystal().curHp, crystal().maxHp - crystal().maxHp / 20);
  EXPECT_EQ(companion().curHp, companion().maxHp);
}

TEST_F(HealthTest, AKillThatRaisesNoLevelHealsNoOne) {
  enterNight("");
  const std::array left = hurt();
  MainManager::instance->PlayerLevelExpUp(1);
  expectNoneHealed(left);
}

// The numbers are read in the first tenth of a second after the maximum falls, before regeneration could mend them.
TEST_F(HealthTest, HealthFollowsAFallingMaximumAtOnce) {
  const auto untilMaximumFalls = [this](PlayerParams& stats) {
    const int before = stats.maxHp;
    for (int step = 0; step < 600 && stats.maxHp >= before; ++step) play("wait 0.1");
    ASSERT_LT(stats.maxHp, before);
  };

  bootPastStory("set MainLevel0 50\nset MainLevel10 300");
  hero().curHp = hero().maxHp;
  companion().curHp = companion().maxHp / 4;
  const int companionLeft = companion().curHp;
  play("tap MainScreenOpen\ntap LevelUpButton(0)\ntap RebirthREScreenOpen\ntap RebirthLevelPlus");
  untilMaximumFalls(hero());
  EXPECT_EQ(hero().curHp, hero().maxHp);
  EXPECT_EQ(companion().curHp, std::min(companionLeft, companion().maxHp));
  play("kill");

  bootPastStory(fmt::format("set DraRanNum {}", int(DragonSkills::kBerserk)));
  DragonSkills::instance->DraSkillOn();
  play("wait 1");
  hero().curHp = hero().maxHp;
  untilMaximumFalls(hero());
  EXPECT_EQ(hero().curHp, hero().maxHp);
}

}  // namespace
}  // namespace vigil
