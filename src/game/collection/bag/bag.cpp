#include "game/collection/bag/bag.h"

#include <fmt/format.h>

#include <utility>

#include "engine/widgets/label.h"
#include "game/collection/bag/bag_cell.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/bag/slot.h"
#include "game/collection/panel/ability_receive.h"
#include "game/collection/synthesis/mix_box.h"
#include "game/core/saturating.h"
#include "game/core/save/write_json.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/growth/hero/main_manager.h"
#include "platform/device.h"

namespace vigil {

void Bag::LoadInventory() {
  WriteJson& save = *WriteJson::instance;
  const int capacity = save.GetInt(std::string(keys().capacity));
  // Only purchases change the capacity, and they only raise it.
  slotAmount = std::clamp(capacity, kDefaultSlots, kMostSlots);
  while (std::ssize(slots) < slotAmount) appendSlot();
  for (int slot = 0; slot < slotAmount; ++slot) {
    if (const int id = save.GetInt(saveKey(keys().kind, slot)); id != 0) loadSlot(slot, id);
  }
  refundSlotsBeyondLargest(capacity);
  takeInFromBeyondLargest();
  showCounts();
}

// An older build sold slots beyond the largest capacity. Each is paid back at the price that it was sold for, and
// the capacity saved is one that loads, so that this happens once. No wallet holds enough for a count whose slots
// cost more than the largest int: such a count is damaged, and only read as the largest capacity.
void Bag::refundSlotsBeyondLargest(int storedCapacity) const {
  if (storedCapacity <= kMostSlots) return;
  int64_t paid = 0;
  for (int slot = kMostSlots; slot < storedCapacity && paid <= kLargestInt; ++slot) {
    paid += MainManager::bagSlotPrice(slot);
  }
  const std::string key(keys().capacity);
  if (paid > kLargestInt) return logWarning(fmt::format("{} holds {}, which no purchase reaches", key, storedCapacity));
  CostManager::instance->AddToDia(int(paid));
  WriteJson::instance->SetInt(key, kMostSlots);
}

// What such a build filed beyond the largest capacity moves into the lowest free slot. With none free it stays where
// it is saved, for a later start; an older build wrote every slot that it had, so the first key missing ends the
// search.
void Bag::takeInFromBeyondLargest() {
  WriteJson& save = *WriteJson::instance;
  const auto copy = [&save](std::string_view key, int from, int to) {
    save.SetInt(saveKey(key, to), save.GetInt(saveKey(key, from)));
  };
  for (int beyond = kMostSlots; save.HasKey(saveKey(keys().kind, beyond)); ++beyond) {
    const int id = save.GetInt(saveKey(keys().kind, beyond));
    const auto free = std::ranges::find(slots, nullptr, &Slot::cell);
    if (id == 0 || free == slots.end()) continue;
    const int slot = (*free)->id;
    copy(keys().record, beyond, slot);
    copy(keys().lock, beyond, slot);
    loadSlot(slot, id);
    if (!slots[slot]->cell) continue;  // damaged, and passed over
    saveSlot(slot);
    save.SetInt(saveKey(keys().kind, beyond), 0);
  }
}

void Bag::appendSlot() { slots.push_back(&Slot::make(inventorySlot, slotPanel->object(), int(slots.size()))); }

void Bag::SetSlot() {
  appendSlot();
  showCounts();
}

std::vector<BagCell*> Bag::cells() const {
  std::vector<BagCell*> held;
  for (const Slot* slot : slots) {
    if (slot->cell) held.push_back(slot->cell);
  }
  return held;
}

BagCell& Bag::takeCell() {
  if (spareCells_.empty()) {
    BagCell& made = *inventoryItem().get<BagCell>();
    made.inv = this;
    return made;
  }
  BagCell& spare = *spareCells_.back();
  spareCells_.pop_back();
  return spare;
}

void Bag::recycle(BagCell& cell) {
  cell.setActive(false);
  spareCells_.push_back(&cell);
}

// Drops and tamed monsters keep coming in a fight while the bag is full, and a word for each would keep the message
// over the field. A newcomer that finds room again starts the next filling.
int Bag::slotForNewcomer(int fullMessage) {
  const auto free = std::ranges::find(slots, nullptr, &Slot::cell);
  if (free != slots.end()) {
    fullnessTold_ = false;
    return (*free)->id;
  }
  if (!std::exchange(fullnessTold_, true)) tellInfo(fullMessage);
  return -1;
}

void Bag::file(BagCell& cell, int slot, bool loading) {
  slots[slot]->hold(cell);
  ++curslotAmount;
  if (!loading) saveSlot(slot);
  if (AllLockOnOff(cell.id)) {
    cell.itemLock = true;
    cell.itemLockImage->setActive(true);
  }
  if (!loading) showCounts();
}

void Bag::remove(BagCell& cell) {
  withdrawOffers(cell);
  slots[cell.slot]->cell = nullptr;
  --curslotAmount;
  saveSlot(cell.slot);
  recycle(cell);
  showCounts();
}

// The cell will be reused for another unit or gem, which must not be mistaken for this one.
void Bag::withdrawOffers(const BagCell& cell) {
  MixBox::instance->release(cell);
  std::erase(curslots, &cell);
  if (curItemData == &cell) {
    curItemData = nullptr;
    screens().sale->setActive(false);
  }
  if (detailPanel->cell == &cell) {
    detailPanel->cell = nullptr;
    detailPanel->setActive(false);
  }
}

void Bag::saveSlot(int slot) const {
  WriteJson& save = *WriteJson::instance;
  const BagCell* cell = slots[slot]->cell;
  save.SetInt(saveKey(keys().kind, slot), cell ? cell->id : 0);
  if (cell) {
    cell->ReceiveAB();
  } else {
    save.SetInt(saveKey(keys().lock, slot), 0);
  }
}

void Bag::SortOfitemDatas() {
  std::vector<BagCell*> sorted = cells();
  std::ranges::stable_sort(sorted, [this](const BagCell* a, const BagCell* b) {
    return a->ranGrade != b->ranGrade ? a->ranGrade > b->ranGrade : sortsBefore(*a, *b);
  });
  sorted.resize(slots.size());
  for (Slot* slot : slots) {
    slot->cell = nullptr;
    if (BagCell* cell = sorted[slot->id]) slot->hold(*cell);
    saveSlot(slot->id);
  }
}

void Bag::showCounts() const {
  const Screens shown = screens();
  shown.count->setNumber(curslotAmount);
  shown.capacity->setNumber(slotAmount);
  shown.countOfCapacity->setText(fmt::format("{}/{}", curslotAmount, slotAmount));
  emptyNote->setActive(curslotAmount == 0);
  Inventory::instance->BagIcon();
}

void Bag::AllLock(int id) { lockKind(id, true); }
void Bag::AllLockOff(int id) { lockKind(id, false); }

void Bag::lockKind(int id, bool locked) {
  saveKindLock(id, locked);
  tellInfo(locked ? info::kAutoLockExplained : info::kAutoLockDisabled);
  for (BagCell* cell : cells()) {
    if (cell->id == id) locked ? cell->LockThisItem() : cell->UnLockThisItem();
  }
}

std::vector<BagCell*> Bag::unlockedOfTier(int tier) const {
  std::vector<BagCell*> found = cells();
  std::erase_if(found, [tier](const BagCell* cell) { return cell->ranGrade != tier || cell->itemLock; });
  return found;
}

}  // namespace vigil
