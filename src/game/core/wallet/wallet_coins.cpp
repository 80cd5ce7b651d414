/*
 * Collects coins in two ways: those in goldCoins at once, and those subscribed in coinEvent after
 * 0.2 s. While that routine runs, a flag bars another direct sweep.
 */
#include "game/core/presentation/sound_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/stages/field/gold_touch.h"

namespace vigil {

void CostManager::GoldButton() {
  if (!goldButonOn_ && !goldCoins.empty()) {
    SoundManager::instance->CoinSound();
    // A coin takes itself off the list as it is collected.
    for (Object* coin : std::vector(goldCoins)) {
      // An empty handle, or an object without GoldTouch, is passed over.
      if (GoldTouch* touch = coin ? coin->get<GoldTouch>() : nullptr) touch->TouchGold();
    }
  }
  start(collectSubscribedCoins());
}

Routine CostManager::collectSubscribedCoins() {
  goldButonOn_ = true;
  co_await seconds(0.2f);
  for (const auto& collect : coinEvent) collect();
  co_await seconds(0.2f);
  goldButonOn_ = false;
}

}  // namespace vigil
