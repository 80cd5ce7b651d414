/*
 * SetPosCo makes the coin tappable again and keeps one routine matching its sorting order to the
 * unit's height, while TouchGold pays once and resets the unit's count.
 */
#include "game/stages/field/gold_unit_touch.h"

#include "engine/graphics/visual.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/core/presentation/sorting_order.h"
#include "game/core/presentation/sound_manager.h"
#include "game/stages/field/loot.h"

namespace vigil {

void GoldUnitTouch::SetPosCo(Object& unit) {
  oneTouch = false;
  // A running routine is kept along with the unit it began with, which must outlive it.
  if (!isRunning(follow_)) follow_ = start(FixedUpdateCo(&unit));
}

Routine GoldUnitTouch::FixedUpdateCo(Object* unit) {
  constexpr int kAboveUnit = 500;
  Visual* picture = object().get<Visual>();
  for (;;) {
    picture->sortingOrder = orderAtHeight(kAboveUnit, unit->localPosition().y);
    co_await nextTick();
  }
}

void GoldUnitTouch::TouchGold() {
  if (std::exchange(oneTouch, true)) return;
  SoundManager::instance->CoinSound01();
  loot::payCoin(Gold, position() + Vec2{0, 1});
  unitFSM->goldPlusCount = 0;
  setActive(false);
}

}  // namespace vigil
