/*
 * Loot is granted here through the shared managers: gems and meat without condition, stones after
 * a draw, and coin gold after its multipliers.
 */
#include "game/stages/field/loot.h"

#include "engine/core/scene.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/combat/skills/skill_create.h"
#include "game/core/pools/number_manager.h"
#include "game/core/saturating.h"
#include "game/core/wallet/cost_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/shop/cash_shop_manager.h"

namespace vigil::loot {

// The upper bound is exclusive, so a test for at most n passes in n of 99 cases.
int draw(Random& random) { return random.range(1, 100); }

void dropGem(Object& source) { JewelManger::instance->AddJewel(1, true, false, 0, 0, 0, &source); }

void dropMeat(Object& source) {
  CostManager::instance->AddMeat(1);
  JewelManger::instance->JewelDropEffect(MainManager::instance->meatImage, &source);
}

bool tryStones(Object& source) {
  const float chance = 10 + float(SkillCreate::instance->curEnchan) * 0.2f;
  // The draw has to be below the chance: curEnchan 0 gives 10, so 1 to 9 pass; curEnchan 50 gives
  // 20, so 1 to 19 pass.
  if (chance <= float(draw(source.scene().random()))) return false;
  CostManager::instance->AddToMithril(CashShopManager::instance->fastLevelup2x);
  JewelManger::instance->JewelDropEffect(CostManager::instance->mithrilImage, &source);
  return true;
}

void payCoin(int gold, Vec2 shownAt) {
  // A coin of 30 with multipliers of 2 and 3 pays 180; a multiplier of 0 would pay nothing.
  const int amount = satMul(gold, CashShopManager::instance->fastLevelup2x, CostManager::instance->coinTouchCount);
  CostManager::instance->AddToGold(amount);
  NumberManager::instance->showGold(amount, shownAt);
}

}  // namespace vigil::loot
