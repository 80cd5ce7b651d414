/*
 * Enabling the component starts an endless routine that drops a coin every 1.2 s, gives it its
 * value and lists it with the wallet.
 */
#include "game/stages/field/coin_spill.h"

#include "game/core/pools/effect_list.h"
#include "game/core/wallet/cost_manager.h"
#include "game/stages/field/gold_touch.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/defence_manager.h"

namespace vigil {
namespace {

constexpr float kCoinInterval = 1.2f;
constexpr float kCoinReach = 3;

}  // namespace

void CoinSpill::onEnable() {
  collectButton->setActive(true);
  start(spill());
}

void CoinSpill::onDisable() { collectButton->setActive(false); }

Routine CoinSpill::spill() {
  for (;;) {
    co_await seconds(kCoinInterval);
    dropCoin();
  }
}

// A coin is worth as much as a kill.
void CoinSpill::dropCoin() {
  const Vec2 spot = battlefield::hero().position() + random().offset(kCoinReach, kCoinReach);
  Object& object = EffectList::instance->goldTouch->show(spot);
  GoldTouch& coin = *object.get<GoldTouch>();
  coin.Gold = DefenceManager::instance->dfLevel;
  // SetPos sorts the coin by its height, so it has to follow show, which places it. It also starts
  // the coin's 3 s wait.
  coin.SetPos();
  // GoldTouch takes the coin off this list again when it is collected.
  CostManager::instance->goldCoins.emplace_back(&object);
}

}  // namespace vigil
