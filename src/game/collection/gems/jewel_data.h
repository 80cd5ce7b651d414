// One gem in the Gems bag.
#pragma once

#include "game/collection/bag/bag_cell.h"
#include "game/collection/gems/jewel_class.h"

namespace vigil {

// Each is followed by the slot.
inline constexpr std::string_view kGemGradeKey = "Jewel_Grade";
inline constexpr std::string_view kGemLockKey = "Jewel_Lock";

class JewelData : public BagCell {
 public:
  JewelClass jewel;
  int jewelSlot = 0;  // the socket that it is placed in, while it is checked

  void become(const JewelClass& gem);

  void ReceiveAB() const override;
  void copyLook(const BagCell& source) override;
  int price() const override { return jewel.cost; }

 protected:
  void setLocked(bool locked) override;
  void choose() override;
};

}  // namespace vigil
