/*
 * Shows a bag unit or gem in a detail panel and carries out the player's actions on it. showUnit()
 * and showGem() fill in what is special to each and end in showCell(), which remembers the cell
 * and opens the panel. The buttons work on that remembered cell without checking it, so one of the
 * two must have run first. Locks are reached through the cell's own bag, which lets the same code
 * serve units and gems.
 */
#include "game/collection/panel/ability_receive.h"

#include "game/collection/archive/collection_manager.h"
#include "game/collection/bag/bag.h"
#include "game/collection/bag/item_data.h"
#include "game/collection/catalogue/item.h"
#include "game/collection/gems/jewel_data.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/collection/tier_display.h"
#include "game/collection/unit_formulas.h"
#include "game/combat/party/summon_manager.h"
#include "game/core/saturating.h"
#include "game/core/wallet/info_line.h"

namespace vigil {
namespace {

// After this many, the player knows.
constexpr int kMostFullRosterMessages = 6;

}  // namespace

void AbilityReceive::showUnit(ItemData& unit) {
  const int plusLevel = CollectionManager::instance->plusLevelOf(unit.id);
  // The figure grows with level and tier first. The bonus of the plus level is added afterwards
  // and so isn't multiplied by them.
  attText->setNumber(satAdd(CalculateAB(unit.item->Att, unit.Level, unit.ranGrade), plusLevelAttack(plusLevel)));
  hpText->setNumber(satAdd(CalculateAB(unit.item->Hp, unit.Level, unit.ranGrade), plusLevelHp(plusLevel)));
  plusattText->setNumber(unit.attPlus);
  plushpText->setNumber(unit.hpPlus);
  levelText->setNumber(unit.Level);
  showTier(unit.ranGrade, *gradeText, *nameText, *frame);
  BagJewelSlotSet(unit.jewelSlotNum);
  AbilityText->setText(unit.describeExtraStats(texts().unitAB));
  showCell(unit);
}

void AbilityReceive::BagJewelSlotSet(int jewelSlotNum) const {
  for (int socket = 0; socket < kMostSockets; ++socket) jewelSlots[socket]->setActive(socket < jewelSlotNum);
}

void AbilityReceive::showGem(JewelData& gem) {
  AbilityText->setText(gem.jewel.effect());
  showCell(gem);
}

void AbilityReceive::showCell(BagCell& shown) {
  // The cell must be set before AllLockButtonUpdate(), which reads it.
  cell = &shown;
  UpgradeIcon->sprite = shown.icon;
  nameText->setText(shown.Title);
  AllLockButtonUpdate();
  setActive(true);
}

void AbilityReceive::LockButtonUpdate() const {
  LockOn->setActive(cell->itemLock);
  LockOff->setActive(!cell->itemLock);
}

void AbilityReceive::AllLockButtonUpdate() const {
  allLockOn->setActive(cell->inv->AllLockOnOff(cell->id));
  LockButtonUpdate();
}

void AbilityReceive::LockButton() {
  // While the auto-lock of the kind is on, a single unit or gem can't be switched by itself, so
  // the player gets a message instead.
  if (cell->inv->AllLockOnOff(cell->id)) return tellInfo(info::kAutoLocked);
  cell->itemLock ? cell->UnLockThisItem() : cell->LockThisItem();
  LockButtonUpdate();
}

void AbilityReceive::AllLockButton() {
  Bag& bag = *cell->inv;
  bag.AllLockOnOff(cell->id) ? bag.AllLockOff(cell->id) : bag.AllLock(cell->id);
  // Refreshes both lock displays, because switching the whole kind may change the lock of the
  // shown cell as well.
  AllLockButtonUpdate();
}

void AbilityReceive::SellThisButton() {
  if (cell->itemLock) return tellInfo(info::kMonsterLocked);
  cell->RemoveThisItemDataScreen();
  setActive(false);
}

// Moves the unit from the bag to the roster. It is turned away if it is locked, if no place is
// free, or if its kind is already a member.
void AbilityReceive::AddUnit() {
  UpgradeManager& roster = *UpgradeManager::instance;
  if (cell->itemLock) return tellInfo(info::kMonsterLocked);
  if (roster.curUpgradeSlot >= SummonManager::instance->slotCount) {
    // The count rises on each refusal: the first six, at counts 0 to 5, show the message, and
    // later ones return silently.
    if (slotTextCount++ < kMostFullRosterMessages) tellInfo(info::kGuardianSlotsFull);
    return;
  }
  if (roster.CheckIfMonInMember(cell->id)) return tellInfo(info::kSpeciesAlreadyGuardian);
  // The unit leaves the bag only for a seat in the roster.
  if (!roster.AddUpgradeItem(cell->id, true, true, cell->slot, nullptr)) return;
  tellInfo(info::kGuardianSlotAdded);
  // Removal comes last because AddUpgradeItem() is given this cell's id and slot.
  cell->RemoveThisItemData();
}

}  // namespace vigil
