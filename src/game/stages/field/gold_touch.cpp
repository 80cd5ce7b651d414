/*
 * Three ways of collecting a coin meet in collect, where oneTouch lets the first one through and
 * turns the others away: a tap, the wallet's coinEvent and the wait that SetPos starts.
 */
#include "game/stages/field/gold_touch.h"

#include "engine/graphics/visual.h"
#include "game/core/presentation/sorting_order.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/stages/field/loot.h"

namespace vigil {

void GoldTouch::onStart() {
  // The handler stays in coinEvent, so it has to check that the coin still exists and is on show.
  CostManager::instance->coinEvent.emplace_back([coin = Handle<GoldTouch>(this)] {
    if (coin && coin->activeInHierarchy()) coin->TouchGold();
  });
}

void GoldTouch::SetPos() {
  object().get<Visual>()->sortingOrder = orderAtHeight(0, object().localPosition().y);
  oneTouch = false;
  start(CoinWait());
}

Routine GoldTouch::CoinWait() {
  constexpr float kPatience = 3;
  co_await seconds(kPatience);
  collect();
}

void GoldTouch::TouchGold() {
  // A coin that times out goes straight to collect and makes no sound.
  if (!oneTouch) SoundManager::instance->CoinSound01();
  collect();
}

void GoldTouch::collect() {
  if (std::exchange(oneTouch, true)) return;
  loot::payCoin(Gold, position() + Vec2{0, 2});
  setActive(false);
  std::erase_if(CostManager::instance->goldCoins, [this](const Object* coin) { return coin == &object(); });
}

}  // namespace vigil
