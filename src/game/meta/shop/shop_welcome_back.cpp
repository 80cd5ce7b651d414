// Gold for the time away, measured from the stamp that the server keeps of the last visit.
#include "engine/widgets/label.h"
#include "game/core/boot/login.h"
#include "game/core/save/realtime_database.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/reward.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "game/meta/shop/shop_formulas.h"

namespace vigil {
namespace {

constexpr int kTimePolls = 50;
constexpr float kTimePollStep = 0.2f;

}  // namespace

void CashShopManager::GetTimeGoldBonus() {
  stop(polling_);
  stop(welcoming_);
  timeGoldBonusOn = true;
  polling_ = start(TimestampServer01());
  welcoming_ = start(awaitWelcomeBack());
}

Routine CashShopManager::TimestampServer01() {
  RealtimeDatabase& server = *RealtimeDatabase::instance;
  for (int poll = 0; poll < kTimePolls && server.serverTime01 == 0; ++poll) {
    server.TimeStampReadInt();
    co_await seconds(kTimePollStep);
  }
}

Routine CashShopManager::awaitWelcomeBack() {
  RealtimeDatabase& server = *RealtimeDatabase::instance;
  // Asked for at once, too: an answer that came too late would pass for a first visit, and the stamp be overwritten.
  server.LastTimeStampRead();
  do {
    co_await seconds(2);
    if (server.lastServerTimeSec == 0) server.LastTimeStampRead();
    co_await seconds(1);
  } while (server.serverTime01 == 0 && isRunning(polling_));

  timeGoldBonusOn = false;
  if (server.serverTime01 == 0) co_return;
  if (server.lastServerTimeSec != 0) offerWelcomeBack(satSub(server.serverTime01, server.lastServerTimeSec));
  server.lastServerTimeSec = 0;
  server.TimeStampRead();
}

void CashShopManager::offerWelcomeBack(int secondsAway) {
  const int gold = welcomeBackGold(secondsAway, currentStanding());
  if (gold <= 0) return;
  goldTimeBonusCount = std::max(goldTimeBonusCount, gold);
  UIManager::instance->goldTimeBonusText->setNumber(goldTimeBonusCount);
  if (!Login::instance->loginOff) UIManager::instance->goldTimeBonusScreen->setActive(true);
}

void CashShopManager::GetTimeGoldBonusButton() {
  UIManager::instance->goldTimeBonusScreen->setActive(false);
  grantReward(Reward::Gold, std::exchange(goldTimeBonusCount, 0));
}

}  // namespace vigil
