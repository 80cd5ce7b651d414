/*
 * Prices top-tier units in Mithril and leaves the others to the gold sale of Bag, and runs the
 * timed sale of the two lowest tiers.
 */
#include "game/collection/bag/bag_cell.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/tier_display.h"
#include "game/collection/unit_formulas.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"

namespace vigil {

void Inventory::showBulkTier(int tier) const { showTierLetter(*UIManager::instance->UnitSellTier, tier); }

void Inventory::showSalePrice(const BagCell& cell) const {
  const UIManager& ui = *UIManager::instance;
  // paySale makes the same test; the two must agree, or the player is paid something other than
  // what was shown.
  const bool forStones = cell.ranGrade == kTopTier;
  ui.UnitSellGold->setNumber(forStones ? kTopTierSalePrice : cell.price());
  ui.unitSellGoldIcon->setActive(!forStones);
  ui.unitSellMithrilIcon->setActive(forStones);
}

void Inventory::paySale(const BagCell& cell) const {
  if (cell.ranGrade != kTopTier) return Bag::paySale(cell);
  CostManager::instance->AddMithrilAni(kTopTierSalePrice);
  CostManager::instance->AddToMithril(kTopTierSalePrice);
}

void Inventory::setAutoSell(bool on) {
  // Stopping first keeps two timers from running at once. autoSellCount is not reset, so the
  // countdown resumes where it was.
  stop(autoSale_);
  autoSell = on;
  if (on) autoSale_ = start(sellAutomatically());
}

Routine Inventory::sellAutomatically() {
  for (;;) {
    co_await seconds(1);
    ++autoSellCount;
    autoCountImg->fillAmount = float(autoSellCount) / float(autoSellCountMax);
    if (autoSellCount < autoSellCountMax) continue;
    autoSellCount = 0;
    AutoSellRemoveItem(kLowestTier);
    // The count stands still during this extra second, so with a maximum of 30 a whole round takes
    // 31 seconds.
    co_await seconds(1);
    AutoSellRemoveItem(kLowestTier + 1);
  }
}

}  // namespace vigil
