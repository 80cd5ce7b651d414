/*
 * Sells cells singly or by tier, in two steps: an offer that shows the price, and a confirmation
 * that pays and removes. The offers are kept in curItemData and curslots between the steps. Locked
 * cells are refused at the confirmation even if they were unlocked when offered. The automatic
 * sale skips the offer and goes straight to sellAll.
 */
#include "engine/widgets/label.h"
#include "game/collection/bag/bag.h"
#include "game/collection/bag/bag_cell.h"
#include "game/core/saturating.h"
#include "game/core/wallet/info_line.h"

namespace vigil {
namespace {

int totalGold(const std::vector<BagCell*>& cells) {
  int total = 0;
  for (const BagCell* cell : cells) total = satAdd(total, cell->price());
  return total;
}

void payGold(int gold) {
  CostManager::instance->AddAni(gold);
  CostManager::instance->AddToGold(gold);
}

}  // namespace

void Bag::showSalePrice(const BagCell& cell) const { screens().salePrice->setNumber(cell.price()); }
void Bag::paySale(const BagCell& cell) const { payGold(cell.price()); }

void Bag::offerSale(BagCell& cell) {
  curItemData = &cell;
  showSalePrice(cell);
  screens().sale->setActive(true);
}

void Bag::RemoveSearchItemDatas() {
  if (!curItemData) return;
  // The offer stays open here, so the player can unlock the cell and confirm again.
  if (curItemData->itemLock) return tellInfo(info::kMonsterLocked);
  paySale(*curItemData);
  // Payment comes first because remove hands the cell back to the pool. It also clears curItemData
  // and closes the sale screen.
  remove(*curItemData);
}

void Bag::RemoveItemTierAmount() {
  toggleBulkMenu();
  curslots.clear();
  const Screens shown = screens();
  for (int tier = 1; tier <= kBulkSaleTiers; ++tier)
    shown.tierCounts[tier - 1]->setNumber(std::ssize(unlockedOfTier(tier)));
}

void Bag::RemoveItem(int tier) {
  curslots = unlockedOfTier(tier);
  const Screens shown = screens();
  shown.bulkMenu->setActive(false);
  shown.bulkSale->setActive(true);
  shown.bulkPrice->setNumber(totalGold(curslots));
  shown.bulkCount->setNumber(std::ssize(curslots));
  showBulkTier(tier);
}

// Only what the offer listed is sold: whatever has arrived since then was not in its price.
void Bag::RemoveItemDatas() {
  sellAll(curslots);
  RemoveCancle();
}

void Bag::RemoveCancle() {
  curslots.clear();
  screens().bulkSale->setActive(false);
}

void Bag::AutoSellRemoveItem(int tier) { sellAll(unlockedOfTier(tier)); }

// The list is taken by value: remove erases each cell from curslots, which would otherwise change
// under the loop.
void Bag::sellAll(std::vector<BagCell*> listed) {
  std::erase_if(listed, [](const BagCell* cell) { return cell->itemLock; });
  if (listed.empty()) return;
  // One sum is paid for the whole list, before the cells whose prices make it up are recycled.
  payGold(totalGold(listed));
  for (BagCell* cell : listed) remove(*cell);
}

}  // namespace vigil
