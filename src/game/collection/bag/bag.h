// What the Monster bag and the Gems bag have in common: numbered slots of pooled cells, which are sorted, locked by
// kind, sold singly or by tier, and fed to the Synthesis box. Every change is saved in the tick that makes it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace vigil {

class AbilityReceive;
class BagCell;
class Label;
class Slot;
class Widget;

class Bag : public Component {
 public:
  static constexpr int kDefaultSlots = 35;
  // The largest capacity that a save keeps: far more than play can buy, it stops a damaged capacity from stalling the
  // start. No slot is sold beyond it.
  static constexpr int kMostSlots = 5000;
  static constexpr int kBulkSaleTiers = 4;
  static constexpr int kFilters = 6;

  Template inventorySlot;
  Template inventoryItem;
  Object* page = nullptr;  // in the bag screen's list
  Widget* slotPanel = nullptr;
  Object* emptyNote = nullptr;
  AbilityReceive* detailPanel = nullptr;
  Object* CheckBox = nullptr;                 // the filter panel of the auto-synthesis
  std::array<Object*, kFilters> checkObjs{};  // its marks, by tier - 1

  int slotAmount = kDefaultSlots;
  int curslotAmount = 0;
  std::vector<Slot*> slots;
  bool autoMix = false;

  bool full() const { return curslotAmount >= slotAmount; }
  bool atLargest() const { return slotAmount >= kMostSlots; }
  // The cells that the bag holds, in slot order.
  std::vector<BagCell*> cells() const;
  // Adds the slot that a purchase has just counted in `slotAmount`.
  void SetSlot();
  void SortOfitemDatas();
  // Takes a unit or gem out of the bag for good.
  void remove(BagCell& cell);
  void showCounts() const;
  // Cells are pooled: one is taken for each newcomer and for each copy in the Synthesis box.
  BagCell& takeCell();
  void recycle(BagCell& cell);

  // Whether a kind arrives locked, and the switch for that, which also locks or unlocks those that are here.
  virtual bool AllLockOnOff(int id) const = 0;
  void AllLock(int id);
  void AllLockOff(int id);

  // The single sale: its offer and its confirmation.
  void offerSale(BagCell& cell);
  void RemoveSearchItemDatas();
  // The bulk sale: its menu, the offer for one tier, and the two answers to that.
  void RemoveItemTierAmount();
  void RemoveItem(int tier);
  void RemoveItemDatas();
  void RemoveCancle();

  // The auto-synthesis: its filter panel, the toggle of filter `num` (tier num + 1), and its start.
  void OpenCheckBox();
  void CheckMix(int num);
  void AutoMixButton();
  // Some tier that can be synthesized has enough unlocked cells for a synthesis.
  bool hasEnoughOfATier() const;
  // This tier cannot be synthesized.
  virtual int topTier() const = 0;
  // Files what a synthesis of cells of `tier` has made.
  virtual void addSynthesized(int id, int tier) = 0;

 protected:
  struct Keys {
    std::string_view capacity, kind, record, lock, filterSuffix;
  };
  // The screen manager's widgets and openers that belong to this bag.
  struct Screens {
    Label *count, *capacity, *countOfCapacity;
    Object* sale;
    Label* salePrice;
    std::array<Label*, kBulkSaleTiers> tierCounts;
    Object *bulkMenu, *bulkSale;
    Label *bulkPrice, *bulkCount;
  };

  virtual Keys keys() const = 0;
  virtual Screens screens() const = 0;
  virtual void toggleBulkMenu() const = 0;
  virtual void toggleFilters() const = 0;
  virtual void showBulkTier(int tier) const = 0;
  virtual void showSalePrice(const BagCell& cell) const;
  virtual void paySale(const BagCell& cell) const;
  virtual void saveKindLock(int id, bool locked) = 0;
  // Whether `a` lies before `b` of the same tier.
  virtual bool sortsBefore(const BagCell& a, const BagCell& b) const = 0;
  virtual void loadSlot(int slot, int id) = 0;

  // Makes the slots and fills them from the save.
  void LoadInventory();
  // The lowest free slot; -1 when the bag is full, with the message of that index the first time since it filled.
  int slotForNewcomer(int fullMessage);
  // Puts a filled cell into a free slot. All but those being loaded are saved.
  void file(BagCell& cell, int slot, bool loading);
  // Sells every unlocked cell of a tier without asking.
  void AutoSellRemoveItem(int tier);

 private:
  void appendSlot();
  void refundSlotsBeyondLargest(int storedCapacity) const;
  void takeInFromBeyondLargest();
  void withdrawOffers(const BagCell& cell);
  void saveSlot(int slot) const;
  void lockKind(int id, bool locked);
  std::vector<BagCell*> unlockedOfTier(int tier) const;
  void sellAll(std::vector<BagCell*> listed);
  std::string filterKey(int num) const;
  std::vector<BagCell*> nextAutoMixBatch() const;
  void showAutoMix();
  Routine mixAutomatically();

  std::vector<BagCell*> spareCells_;
  BagCell* curItemData = nullptr;  // offered for a single sale
  std::vector<BagCell*> curslots;  // offered for a bulk sale
  std::array<bool, kFilters> checks_{};
  bool fullnessTold_ = false;
};

}  // namespace vigil
