/*
 * Checks what tickets, cards and videos give and what they use up. Each test boots a save that
 * owns certain things, uses them through the managers or by taps, and compares the amounts left.
 * Tests with several cases start each on a new device, so that nothing owned in one reaches the
 * next.
 */
#include <fmt/format.h>

#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/summon/gamble_manager.h"
#include "game/meta/video/ad_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "support/game_test.h"

namespace vigil {
namespace {

using ShopTest = GameTest;

TEST_F(ShopTest, TheDayTicketTakesOnlyItsOwnAdPassAway) {
  // The pass is 1 in each case while the ticket runs. Afterwards it falls to 0 with the ticket
  // alone, but stays at 1 for an owner of either other purchase.
  const struct {
    const char* owned;
    int adPassAfter;
  } cases[] = {{"nothing", 0}, {"OneChance", 1}, {"autoPlayticketConut", 1}};
  for (const auto& each : cases) {
    newDevice();
    // The ticket ends 200 seconds after kClock, well within the time played below.
    play(fmt::format("set GameStartAlready 1\nset {} 1\nset onedayOnSec {}\nboot\nwait 6", each.owned, kClock + 200));
    EXPECT_EQ(ADManager::instance->adPass, 1);
    EXPECT_TRUE(GambleManager::instance->autoCartOn);
    play("wait 640\nexpect onedayOnSec == 0");
    EXPECT_EQ(ADManager::instance->adPass, each.adPassAfter) << each.owned;
    EXPECT_FALSE(GambleManager::instance->autoCartOn);
    EXPECT_FALSE(UnitManager::instance->hero->autoPlay);
  }
}

TEST_F(ShopTest, NoCardOrTicketIsSpentWithoutTheManaToSummon) {
  bootPastStory("set SummonCard 1\nset SummonAllCard 1");
  SummonManager::instance->curMp = 0;
  GambleManager::instance->useCard();
  GambleManager::instance->useTicket();
  play("wait 0.1\nexpect SummonCard == 1\nexpect SummonAllCard == 1");
}

// Monsters of a night that are not bosses always come over, and for nothing; only the fallback costs a card.
TEST_F(ShopTest, AnEnemysKindComesFreeAndOnlyTheCardSummonSpendsACard) {
  bootPastStory("set SummonCard 10");
  DefenceManager::instance->EnterDFStage(DefenceManager::instance->dfLevel);
  play("wait 4");
  GambleManager& summons = *GambleManager::instance;
  // A reference to the live list, so the later check sees it emptied.
  const FighterList& enemies = MonsterManager::instance->enemies;
  ASSERT_FALSE(enemies.empty());
  for (int press = 0; press < 6; ++press) {
    eachFighter<PlayerParams>(enemies, [](const PlayerParams& enemy) {
      // A boss might not come over, and the press would then fall back to spending a card.
      ASSERT_FALSE(enemy.M_Boss || enemy.df_Boss || enemy.Stage_Boss || enemy.Level_Boss);
    });
    const size_t party = UnitManager::instance->units.size();
    // Refilled before each press, so that a lack of mana cannot be why nobody joins.
    SummonManager::instance->curMp = 1e6f;
    summons.useCard();
    EXPECT_GT(UnitManager::instance->units.size(), party);
  }
  EXPECT_EQ(summons.summonCardAmount, 10);

  DefenceManager::instance->DfHome();
  play("wait 4");
  ASSERT_TRUE(enemies.empty());
  SummonManager::instance->curMp = 1e6f;
  summons.useCard();
  EXPECT_EQ(summons.summonCardAmount, 9);
}

TEST_F(ShopTest, AWatchedVideoDoublesTheChestsDiamonds) {
  const struct {
    // The diamonds expected are the offer times this number: 2 for a video watched to its end, 0
    // for one skipped, and 2 for an owner of OneChance, who is shown no video.
    const char *owned, *after;
    int times;
  } cases[] = {{"nothing", "wait 6", 2}, {"nothing", "tap SkipVideo\nwait 6", 0}, {"OneChance", "nosee SkipVideo", 2}};
  for (const auto& each : cases) {
    newDevice();
    bootPastStory(fmt::format("set {} 1", each.owned));
    UIManager::instance->EventChestOpen();
    // Read before the tap, while the offer still stands.
    const int offered = UIManager::instance->diaReward;
    play(fmt::format("wait 0.3\ntap EventAD(1)\n{}\nnosee EventChestReward", each.after));
    EXPECT_EQ(saved("diacost"), offered * each.times) << each.after;
  }
}

}  // namespace
}  // namespace vigil
