#include <fmt/format.h>

#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/summon/gamble_manager.h"
#include "game/meta/video/ad_manager.h"
#include "support/game_test.h"

namespace vigil {
namespace {

using ShopTest = GameTest;

TEST_F(ShopTest, TheDayTicketTakesOnlyItsOwnAdPassAway) {
  const struct {
    const char* owned;
    int adPassAfter;
  } cases[] = {{"nothing", 0}, {"OneChance", 1}, {"autoPlayticketConut", 1}};
  for (const auto& each : cases) {
    newDevice();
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

TEST_F(ShopTest, AWatchedVideoDoublesTheChestsDiamonds) {
  const struct {
    const char *owned, *after;
    int times;
  } cases[] = {{"nothing", "wait 6", 2}, {"nothing", "tap SkipVideo\nwait 6", 0}, {"OneChance", "nosee SkipVideo", 2}};
  for (const auto& each : cases) {
    newDevice();
    bootPastStory(fmt::format("set {} 1", each.owned));
    UIManager::instance->EventChestOpen();
    const int offered = UIManager::instance->diaReward;
    play(fmt::format("wait 0.3\ntap EventAD(1)\n{}\nnosee EventChestReward", each.after));
    EXPECT_EQ(saved("diacost"), offered * each.times) << each.after;
  }
}

}  // namespace
}  // namespace vigil
