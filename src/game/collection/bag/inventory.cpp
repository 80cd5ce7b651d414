/*
 * Puts units into the Monster bag from three sources: the save, a fresh roll or synthesis, and a
 * member coming back. All of them go through AddItem, whose flags choose the source of the record.
 * It finds a slot, gets the record, fills a pooled cell and files it, then tells the collection
 * that the kind is owned at that tier. The order matters, because file saves newcomers from the
 * cell's fields.
 */
#include "game/collection/bag/inventory.h"

#include <fmt/format.h>

#include "game/collection/archive/collection_manager.h"
#include "game/collection/bag/item_data.h"
#include "game/collection/bag/tier_up.h"
#include "game/collection/catalogue/item_database.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/text_ids.h"
#include "platform/device.h"

namespace vigil {
namespace {

constexpr float kTierUpDelay = 0.1f;
constexpr int kNightsPerGrade = 100;

int currentStageGrade() {
  // While dfOnOff is set, the grade is the level divided by 100 and rounded down: level 99 gives 0
  // and level 250 gives 2.
  const DefenceManager& defence = *DefenceManager::instance;
  return defence.dfOnOff ? defence.dfLevel / kNightsPerGrade : StageManager::instance->curstageGrade;
}

// A member without a saved record gets a default one. The tier passed in replaces the recorded
// tier in both cases.
UnitRecord returningMember(int id, int tier) {
  UnitRecord record = loadRecord(RecordForm::Member, id).value_or(UnitRecord{});
  record.tier = std::clamp(tier, kLowestTier, kTopTier);
  return record;
}

}  // namespace

int Inventory::startOrder() const { return start_order::kBags; }
void Inventory::onStart() { LoadInventory(); }

Bag::Keys Inventory::keys() const { return {"BagSlotCount", "Inventory", "Item_Split", "Item_Lock", ""}; }
bool Inventory::sortsBefore(const BagCell& a, const BagCell& b) const { return a.baseAB > b.baseAB; }
bool Inventory::AllLockOnOff(int id) const { return CollectionManager::instance->AllLockOnOff(id); }
void Inventory::saveKindLock(int id, bool locked) { CollectionManager::instance->saveKindLock(id, locked); }

void Inventory::loadSlot(int slot, int id) { AddItem(id, false, false, 0, slot, false); }
void Inventory::addSynthesized(int id, int tier) { AddItem(id, true, true, tier, 0, false); }

void Inventory::AddItem(int id, bool newUnit, bool tierUp, int teir, int slot, bool upAddUnit) {
  if (id < 1 || id > kUnitKinds) return logWarning(fmt::format("The bag passes over {}, which is no unit kind", id));
  // Newcomers ignore the slot passed in and take the lowest free one. A full bag gives -1, and the
  // unit is not added.
  if (newUnit) slot = slotForNewcomer(info::kMonsterBagFull);
  if (slot < 0) return;

  const bool rolled = newUnit && !upAddUnit;
  const std::optional<UnitRecord> record = rolled    ? rollUnit(tierUp, teir)
                                           : newUnit ? returningMember(id, teir)
                                                     : loadRecord(RecordForm::Bag, slot);
  // Only a load can lack a record. Leaving before takeCell keeps a pooled cell from being taken
  // and lost, and the slot stays empty, which takeInFromBeyondLargest checks for.
  if (!record) return;

  // The cast relies on the inventoryItem template carrying an ItemData.
  auto& unit = static_cast<ItemData&>(takeCell());
  unit.become(*ItemDatabase::instance->FetchItemByID(id), *record);
  if (rolled) unit.curStageGrade = currentStageGrade();
  unit.neweff->setActive(rolled);
  // A loaded unit is already in the save, so it is filed without being written again.
  file(unit, slot, !newUnit);
  CollectionManager::instance->noteOwned(id, record->tier);
  if (tierUp) presentTierUp(unit);
}

UnitRecord Inventory::rollUnit(bool tierUp, int mergedTier) const {
  // A synthesis gives one tier above its ingredients: merging tier 2 makes tier 3, and the clamp
  // holds the result at kTopTier. Only the other rolls draw a tier at random and apply the summon
  // bonus.
  const int tier = tierUp ? std::clamp(mergedTier + 1, kLowestTier, kTopTier)
                          : withTierBonus(RandomGrade(), CashShopManager::instance->summonBonusing);
  return rollRecord(tier, random());
}

int Inventory::RandomGrade() const { return tierForDraw(random().range(0, kLargestUnitDraw + 1)); }

void Inventory::presentTierUp(const ItemData& unit) {
  Object* screen = UIManager::instance->TierUpScreen;
  // The screen is filled before it is shown, so it does not appear with the previous unit.
  screen->get<TierUp>()->present(unit);
  after(kTierUpDelay, [screen] { screen->setActive(true); });
}

}  // namespace vigil
