// The Gems bag, and the table of the gem kinds. It also shows what drops on the field.
#pragma once

#include <optional>

#include "game/collection/bag/bag.h"
#include "game/collection/gems/jewel_class.h"
#include "game/collection/tiers.h"

namespace vigil {

class JewelManger : public Manager<JewelManger, Bag> {
 public:
  struct JewelBaseClass {
    std::array<const Sprite*, kTopGemGrade> jewelImage{};  // by grade - 1
    std::string jewelNameStrings;
    std::string jewelOptionStrings;
    int addOption = 0;  // for each grade, as the texts show it
    bool lockThis = false;
  };

  std::array<JewelBaseClass, kGemKinds> jewelClasss;  // by kind - 1
  int jewelCost = 0;                                  // gold for each grade
  bool jewelEquip = false;                            // taps on gems fill the sockets of the member that is shown

  void onStart() override;
  int startOrder() const override;

  // Files a gem. With `newJewel` it is a drop, rolled afresh and raised by `plusTier`; with `tierUp` it is what a
  // synthesis of grade `tierNum` has made; otherwise it is loaded into `slot`. `monTrans`, if any, is what dropped it.
  void AddJewel(int id, bool newJewel, bool tierUp, int tierNum, int slot, int plusTier, const Object* monTrans);
  int RandomGrade() const;
  // None when the kind or the grade is out of range.
  std::optional<JewelClass> describe(int kind, int grade) const;
  // A picture that rises above `monTrans`.
  void JewelDropEffect(const Sprite* jewel, const Object* monTrans) const;

  bool AllLockOnOff(int id) const override;
  int topTier() const override { return kTopGemGrade; }
  void addSynthesized(int id, int tier) override;

 protected:
  Keys keys() const override;
  Screens screens() const override;
  void toggleBulkMenu() const override;
  void toggleFilters() const override;
  void showBulkTier(int tier) const override;
  void saveKindLock(int id, bool locked) override;
  bool sortsBefore(const BagCell& a, const BagCell& b) const override;
  void loadSlot(int slot, int id) override;

 private:
  void loadKinds();
  std::optional<JewelClass> rollGem(int plusTier) const;
  std::optional<JewelClass> savedGem(int id, int slot) const;
};

}  // namespace vigil
