/*
 * Keeps one saved sum for each reward kind. Whichever comes first, the timer or settleAll, pays
 * the whole sum, and the other then finds zero.
 */
#include "game/meta/owed_rewards.h"

#include "game/core/saturating.h"
#include "game/core/save/saved_counts.h"
#include "game/core/save/write_json.h"

namespace vigil {
namespace {

std::string owedKey(Reward kind) { return saveKey("OwedReward", int(kind)); }

void settle(Reward kind) {
  const int amount = loadCount(owedKey(kind));
  if (amount == 0) return;
  // Cleared before the grant, so the same debt cannot be paid twice.
  saveValue(owedKey(kind), 0);
  grantReward(kind, amount);
}

}  // namespace

void OwedRewards::grantLater(float delay, Reward kind, int amount) {
  saveValue(owedKey(kind), satAdd(loadCount(owedKey(kind)), amount));
  // The timer carries no amount: if 100 and then 50 are owed, the first timer pays 150.
  after(delay, [kind] { settle(kind); });
}

void OwedRewards::settleAll() {
  for (int kind = 0; kind < kRewardKinds; ++kind) settle(Reward(kind));
}

}  // namespace vigil
