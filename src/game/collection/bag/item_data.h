// One unit in the Monster bag.
#pragma once

#include "game/collection/bag/bag_cell.h"
#include "game/collection/unit_record.h"

namespace vigil {

class Label;
struct Item;

class ItemData : public BagCell, public ExtraStats {
 public:
  static constexpr int Level = 1;

  Image* frame = nullptr;
  Label* tier = nullptr;
  Label* nameText = nullptr;  // the plus marks
  std::array<Object*, kMostSockets> jewelSlots{};

  const Item* item = nullptr;
  int jewelSlotNum = 1;
  int curStageGrade = 0;  // where the unit was won; it raises the price, and is not saved

  void become(const Item& kind, const UnitRecord& record);
  UnitRecord record() const;

  void Reseting() override;
  void ReceiveAB() const override;
  void copyLook(const BagCell& source) override;
  int price() const override;

 protected:
  void choose() override;
};

}  // namespace vigil
