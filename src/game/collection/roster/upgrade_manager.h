// The roster of Guardians: one card and one fighter for each member, and at most one member of a kind. It levels them
// for gold and hands their figures to their fighters. Whatever moves a member is saved in the same tick.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "game/collection/unit_record.h"
#include "game/combat/fighters/health.h"

namespace vigil {

class ItemDatabase;
class UpgradeData;
class UpgradeSlot;
class Widget;
struct Item;

class UpgradeManager : public Manager<UpgradeManager> {
 public:
  static constexpr int kDefaultLevelCap = 99;

  ItemDatabase* Upgradedatabase = nullptr;
  Widget* UpgradeslotPanel = nullptr;
  Template UpgradeinventorySlot;
  Template UpgradeinventoryItem;
  Object* newButton = nullptr;  // shown while a member can be levelled

  std::vector<UpgradeData*> UpgradeDatas;
  int curUpgradeSlot = 0;  // how many slots are taken
  int unitLevelMax = kDefaultLevelCap;
  int curId = 0;  // the kind that is about to be withdrawn

  void onStart() override;
  int startOrder() const override;

  // Makes kind `id` a member. Without `newUnit` it is loaded; with `invAddUnit` it takes the record of bag slot `slot`;
  // otherwise it is rolled afresh and `unit` is its fighter. Does nothing, and says false, when the kind is a member,
  // no slot is free or the record does not read.
  bool AddUpgradeItem(int id, bool newUnit, bool invAddUnit, int slot, Object* unit);
  // The card of a kind, or none.
  UpgradeData* member(int id) const;
  bool CheckIfUnitIsInInventory(int id) const { return member(id) != nullptr; }
  bool CheckIfMonInMember(int id) const { return member(id) != nullptr; }
  int RandomGrade() const;
  // Sends the member of kind `curId` back to the Monster bag, if that has room.
  void RemoveItem();
  void SortOfUpgradeData();
  void SaveUpgrade() const;
  void AddSlot();
  void AbilityButton(UpgradeData& thisUpgrade) const;

  // One attempt to buy a level.
  void UpgradeButton(UpgradeData& thisUpgrade);
  // Recomputes a card, saves its level, and soon hands the figures to its fighter. Only a member's joining and what is
  // bought for it refill the fighter.
  void UpdateUnitData(UpgradeData& thisUpgrade, Health health);
  // Enables the level-up buttons that can be afforded, and tells whether there is one.
  bool ButtonUpdate01() const;
  void ResetLevel();
  // After `unitLevelMax` has been raised.
  void UnitLevelBreak() const;

 private:
  static constexpr const char* kLevelCapKey = "unitLevelMax";
  static constexpr std::string_view kMemberLevelKey = "Upgrade_Level";  // followed by the unit kind

  void LoadUpgrade();
  std::optional<UnitRecord> recordFor(int id, bool newUnit, bool invAddUnit, int slot) const;
  Object& summonFighter(int id) const;
  UpgradeData& makeCard(const Item& kind, const UnitRecord& record);
  void seat(UpgradeData& card, int slot);
  void OnPointerDown(UpgradeData& card);
  Routine ButtonDownUpdate(Handle<UpgradeData> card, int press);
  Routine NewButtonUpdate();
  Routine UnitSearch(Handle<UpgradeData> card, bool first, Health health);
  Routine AfterSortOfUpgradeData();
  Routine InitRange(Handle<UpgradeData> card);

  std::vector<UpgradeSlot*> Upgradeslots;
  bool buttonDownOn = false;
  int presses_ = 0;
  bool pushing_ = false;  // a fighter is taking its card's figures
};

}  // namespace vigil
