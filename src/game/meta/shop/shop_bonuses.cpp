// The five bonuses that a video buys.
#include "engine/core/object.h"
#include "game/core/saturating.h"
#include "game/core/wallet/cost_manager.h"
#include "game/meta/shop/bonus_timer.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "game/meta/video/ad_manager.h"
#include "game/texts/text_ids.h"
#include "platform/assets.h"

namespace vigil {
namespace {

// In seconds: the Tier Bonus lasts 40 minutes for an owner of the permanent ticket.
constexpr int kTierBonusWithTicket = 2400;

void askForVideo(const BonusTimer& bonus, int reward) {
  // While the timer runs no video is requested, so the player cannot watch one for a bonus that is
  // still active or cooling down.
  if (!bonus.isRunning()) ADManager::instance->EventAD(reward);
}

}  // namespace

void CashShopManager::makeBonuses() {
  const Data lengths = assets().data("data/shop.json")["bonusSeconds"];
  const auto make = [&](const char* name, const char* key, bool& running) {
    // The timer keeps a reference to the flag, so the shop's member and isRunning are the same
    // value. The length is at least 2 because a timer that ran out leaves 1 in its key, and resume
    // takes a value equal to the full length to mean that nothing is running.
    return &object().add<BonusTimer>(key, lengths[name].asInt(2, kLargestInt), running);
  };
  summonBonus = make("tier", "CurSummonSec", summonBonusing);
  meatBonus = make("meat", "curmeatBonusSec", meatBonusing);
  mithrilBonus = make("enhancementStones", "curmithrilBonusSec", mithrilBonusing);
  timeAttBonus = make("timeAttack", "curtimeAttBonusSec", timeAttBonusing);
  bossAttBonus = make("bossDungeon", "curbossAttBonusSec", bossAttBonusing);
}

void CashShopManager::resumeBonuses() {
  // Must come before resume, which compares the saved seconds with secMax, and after loadPasses,
  // which reads autoPlayTicketOn.
  if (autoPlayTicketOn) summonBonus->secMax = kTierBonusWithTicket;
  for (BonusTimer* bonus : {summonBonus, meatBonus, mithrilBonus, timeAttBonus, bossAttBonus}) bonus->resume();
}

void CashShopManager::SummonBonusAD() { askForVideo(*summonBonus, adReward::kTierBonus); }
void CashShopManager::MeatBonusAD() { askForVideo(*meatBonus, adReward::kMeat); }
void CashShopManager::MithrilBonusAD() { askForVideo(*mithrilBonus, adReward::kEnhancementStones); }
void CashShopManager::TimeAttBonusAD() { askForVideo(*timeAttBonus, adReward::kTimeAttackTickets); }
void CashShopManager::BossAttBonusAD() { askForVideo(*bossAttBonus, adReward::kBossTickets); }

// Grants nothing itself: the bonus is the time during which summonBonusing is true. For the other
// four the same timer is only the wait until the next video.
void CashShopManager::SummonBonus() { summonBonus->begin(); }

void CashShopManager::MeatBonus() {
  meatBonus->begin();
  CostManager& wallet = *CostManager::instance;
  const int before = wallet.meatAmount;
  wallet.AddMeat(random().range(5, 16));
  // The pop-up shows the measured rise and not the number rolled: if the amount went from 96 to
  // 100, it says 4, and if it did not rise there is no pop-up.
  if (wallet.meatAmount > before) start(wallet.SubAni(wallet.meatAmount - before, costInfo::kMeatAcquired));
}

void CashShopManager::MithrilBonus() {
  mithrilBonus->begin();
  const int stones = random().range(1, 6);
  CostManager::instance->AddToMithril(stones);
  start(CostManager::instance->SubAni(stones, costInfo::kEnhancementStonesAcquired));
}

void CashShopManager::TimeAttBonus() {
  timeAttBonus->begin();
  // No SubAni here, since the ticket calls bring their own pop-up.
  CostManager::instance->AddTimeAtt(random().range(1, 4));
}

void CashShopManager::BossAttBonus() {
  bossAttBonus->begin();
  CostManager::instance->AddBossArenaTicket(random().range(1, 4));
}

}  // namespace vigil
