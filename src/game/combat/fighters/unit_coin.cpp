/*
 * Makes a Guardian's coin grow by a step after each pause until it is full and collects itself.
 * PlusGold() starts the one loop, which counts steps and has showCoin() refresh a single reused
 * coin object.
 */
#include "game/combat/fighters/unit_fsm.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/saturating.h"
#include "game/stages/field/gold_unit_touch.h"

namespace vigil {
namespace {

// The coin collects itself at this step.
constexpr int kFullCoin = 6;
constexpr int kTopTier = 7;

}  // namespace

void UnitFSM::PlusGold() {
  // The flag is cleared by clearLifeState(), after Reseting() has stopped the old loop.
  if (!plusGolding) start(PlusGoldCo());
}

Routine UnitFSM::PlusGoldCo() {
  plusGolding = true;
  for (;;) {
    const float pause = static_cast<float>(plusGoldSec);
    co_await seconds(pause);
    goldPlusCount = std::min(goldPlusCount + 1, kFullCoin);
    showCoin();
  }
}

void UnitFSM::showCoin() {
  if (!goldObj) goldObj = &attach(EffectList::instance->goldTouch01->pooledObject, barPlace());
  goldObj->setActive(true);
  GoldUnitTouch& coin = *goldObj->get<GoldUnitTouch>();
  coin.unitFSM = this;
  coin.SetPosCo(object());
  // With 10 gold a step, the sixth step holds 60.
  coin.Gold = satMul(plusGoldCount, goldPlusCount);
  if (goldPlusCount == kFullCoin) coin.TouchGold();
  goldObj->setScale((ranGrade == kTopTier ? 0.7f : 0.9f) + static_cast<float>(goldPlusCount + 3) * 0.1f);
}

}  // namespace vigil
