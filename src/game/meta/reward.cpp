/*
 * Maps each reward kind to the call that credits it and to the name of its icon.
 */
#include "game/meta/reward.h"

#include <array>

#include "game/core/wallet/cost_manager.h"
#include "game/meta/summon/gamble_manager.h"

namespace vigil {

void grantReward(Reward kind, int amount) {
  CostManager& wallet = *CostManager::instance;
  // There is no default, so a new kind needs its own case; without one it would grant nothing.
  switch (kind) {
    // Gold and enhancement stones take two calls, the credit and then its animation; the other
    // kinds need one.
    case Reward::Gold: wallet.AddToGold(amount); return wallet.AddGoldAni(amount);
    case Reward::EnhancementStones: wallet.AddToMithril(amount); return wallet.AddMithrilAni(amount);
    case Reward::Diamonds: return wallet.AddToDia(amount);
    case Reward::PrestigeStones: return wallet.AddRebirthStone(amount);
    case Reward::TimeAttackTickets: return wallet.AddTimeAtt(amount);
    case Reward::BossTickets: return wallet.AddBossArenaTicket(amount);
    case Reward::SummonerTickets: return GambleManager::instance->AddToSummonAllCard(amount);
  }
}

const char* rewardIconName(Reward kind) {
  // Indexed by the enum's value, so the order must be that of Reward and not of the switch above:
  // index 2 is EnhancementStones. A missing last entry would still compile and return a null
  // pointer.
  constexpr std::array<const char*, kRewardKinds> kIcons{"icons/gold",         "icons/diamond",     "icons/mithril",
                                                         "icons/prestige",     "icons/ticket_time", "icons/ticket_boss",
                                                         "icons/summon_ticket"};
  return kIcons[size_t(kind)];
}

}  // namespace vigil
