// The Monster bag: the units that the player owns but has not made Guardians. New units get their tier and Extra Stats
// here. It also switches the bag screen between itself and the Gems bag.
#pragma once

#include "game/collection/bag/bag.h"
#include "game/collection/tiers.h"
#include "game/collection/unit_record.h"

namespace vigil {

class Image;
class ItemData;
class Scroll;

class Inventory : public Manager<Inventory, Bag> {
 public:
  static constexpr int kMonsterTab = 0;
  static constexpr int kGemTab = 1;

  Image* bagIcon = nullptr;  // on the tab bar
  Image *monIcon = nullptr, *jewelIcon = nullptr;
  std::array<Label*, 2> tabLabels{};
  std::array<Object*, 2> tabMarks{};
  Scroll* scrollRect = nullptr;
  Object* waitImage = nullptr;  // covers the screen while either bag synthesizes by itself
  Image* autoCountImg = nullptr;

  bool mixboxOn = false;  // taps on cells go into the Synthesis box
  int bagTabNum = kMonsterTab;
  int jewelbuttonNum = kMonsterTab;  // the tab that is shown
  bool autoSell = false;
  int autoSellCount = 0;
  int autoSellCountMax = 30;

  void onStart() override;
  int startOrder() const override;

  // Files a unit of kind `id`. Without `newUnit` it is loaded into `slot`. With `tierUp` it is what a synthesis of tier
  // `teir` has made, and with `upAddUnit` a member of tier `teir` that comes back. Otherwise it is rolled afresh.
  void AddItem(int id, bool newUnit, bool tierUp, int teir, int slot, bool upAddUnit);
  int RandomGrade() const;

  void OpenItemUI(int buttonNum);
  Bag& shownBag();
  void ClosetheNewButton();
  // Tints the icons of a bag that is full.
  void BagIcon();
  // Sells the unlocked units of the two lowest tiers every `autoSellCountMax` seconds. For developers.
  void setAutoSell(bool on);

  bool AllLockOnOff(int id) const override;
  int topTier() const override { return kTopTier; }
  void addSynthesized(int id, int tier) override;

 protected:
  Keys keys() const override;
  Screens screens() const override;
  void toggleBulkMenu() const override;
  void toggleFilters() const override;
  void showBulkTier(int tier) const override;
  void showSalePrice(const BagCell& cell) const override;
  void paySale(const BagCell& cell) const override;
  void saveKindLock(int id, bool locked) override;
  bool sortsBefore(const BagCell& a, const BagCell& b) const override;
  void loadSlot(int slot, int id) override;

 private:
  UnitRecord rollUnit(bool tierUp, int mergedTier) const;
  void presentTierUp(const ItemData& unit);
  Routine sellAutomatically();

  RoutineId autoSale_;
};

}  // namespace vigil
