// A detail panel. The panels of a bag unit, a gem, a Guardian, the hero and the plus levels each carry one, with only
// the widgets that they show. It holds the actions on a unit or gem, and the socketing of a Guardian.
#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"
#include "game/collection/unit_record.h"

namespace vigil {

class BagCell;
class Image;
class ItemData;
class JewelData;
class Label;
class UnitGradeUp;
class UpgradeData;
class Widget;

class AbilityReceive : public Component {
 public:
  Image *UpgradeIcon = nullptr, *frame = nullptr;
  Label *nameText = nullptr, *levelText = nullptr, *gradeText = nullptr, *costText = nullptr;
  Label *attText = nullptr, *hpText = nullptr, *plusattText = nullptr, *plushpText = nullptr;
  Label *AbilityText = nullptr, *AuraText = nullptr, *jewelOpText = nullptr, *playerEqupText = nullptr;
  Object *LockOn = nullptr, *LockOff = nullptr, *allLockOn = nullptr;
  std::array<Object*, kMostSockets> jewelSlots{};
  std::array<Image*, kMostSockets> jewelsImage{};

  // A Guardian's panel has two looks: `jewelSlotOff` at rest, and `jewelSlotOn` above the Gems bag while socketing.
  // `jewelSlot`, the block of its figures and sockets, moves between `baseSpot` in the one and `eqSpot` in the other.
  Object *jewelSlotOff = nullptr, *jewelSlotOn = nullptr;
  Object *jewelSlot = nullptr, *baseSpot = nullptr, *eqSpot = nullptr;
  std::vector<Widget*> bagControls;  // out of use while socketing
  UnitGradeUp* unitGrade = nullptr;
  Object* tierRaisePrice = nullptr;  // shown only while the member's tier can still be raised

  BagCell* cell = nullptr;  // the unit or gem that is shown
  Handle<UpgradeData> upgradeData;

  void onDisable() override;

  void showUnit(ItemData& unit);
  void showGem(JewelData& gem);
  void showMember(UpgradeData& member);

  // For a unit or a gem.
  void LockButton();
  void AllLockButton();
  void SellThisButton();
  void AddUnit();

  // For a Guardian.
  void UnitGradeUpScreen();
  void RemoveButton();
  // Asks whether to withdraw the member.
  void CloseButton() const;
  void CloseThis();
  // A tap on a socket.
  void SetJewelEquip(int a);
  // A tap on a gem while socketing: places it, or takes it back.
  void toggleGem(JewelData& gem);
  void JewelAddSave();
  void CloseJewelEquip();

 private:
  void showCell(BagCell& shown);
  void BagJewelSlotSet(int jewelSlotNum) const;
  void LockButtonUpdate() const;
  void AllLockButtonUpdate() const;
  void arrange(bool forSocketing) const;
  void setSocketing(bool on) const;
  void dropPlacedGems();
  void JewelAdd(JewelData& gem);
  void JewelSub(int i);
  void JewelSlotSet() const;
  void JewelText() const;
  // Whether every socket is filled.
  bool JewelSlotCheck() const { return freeSocket() < 0; }
  // The lowest empty socket, or -1.
  int freeSocket() const;

  int slotTextCount = 0;
};

}  // namespace vigil
