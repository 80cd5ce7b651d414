// The card of one Guardian in the roster: its level, tier, Extra Stats, gems and bonuses, and its fighter on the field.
#pragma once

#include <array>
#include <string>

#include "engine/core/object.h"
#include "game/collection/unit_record.h"
#include "game/combat/fighters/health.h"

namespace vigil {

class Button;
class Image;
class Label;
struct Item;
struct JewelClass;
struct Sprite;

class UpgradeData : public Component, public ExtraStats {
 public:
  // One gem socket.
  struct JewelABClass {
    const Sprite* jewelImage = nullptr;
    int jewelId = 0;  // the gem's kind; 0 while empty
    int jewelRate = 0;
    std::string jewelOptionStrings;
    bool saved = false;  // confirmed, and no longer to be taken out

    static JewelABClass holding(const JewelClass& gem);
  };

  Image *UpgradeIcon = nullptr, *frame = nullptr;
  Button* thisButton = nullptr;  // shows whether the next level can be bought
  Button* evTrigger = nullptr;   // takes the press for it, also while it cannot
  Button* AbilityButton = nullptr;
  Label *levelText = nullptr, *gradeText = nullptr, *costText = nullptr, *nameText = nullptr;
  Label *attText = nullptr, *hpText = nullptr, *plusattText = nullptr, *plushpText = nullptr;
  Label *plusGoldText = nullptr, *plusGoldSecText = nullptr;
  std::array<Object*, kMostSockets> jewelSlots{};
  std::array<Image*, kMostSockets> jewelsImage{};

  const Item* item = nullptr;
  int id = 0;
  int slot = 0;
  std::string Title;
  const Sprite* icon = nullptr;
  Handle<Object> thisUnit;

  int Level = 1;
  int ranGrade = 1;
  int baseAB = 0;
  int goldCost = 0;
  int curAtt = 0, curHp = 0;  // at this level and tier, with the Archive's plus levels
  int plusActiveSkillATT = 0, plusActiveSkillHP = 0, plusPassiveSkillATT = 0, plusPassiveSkillHP = 0;

  int jewelSlotNum = 1;
  std::array<JewelABClass, kMostSockets> jewelOptions;
  int curjewelAtt = 0, curjewelHp = 0;  // what gems multiply: base, skills and Extra Stats
  float jewelAtt = 0, jewelHp = 0;      // what gems add
  int jewelDrain = 0, jewelAVD = 0, jewelCritical = 0, jewelAttRange = 0;

  // Written by the aura: the totals under it, and its shares of them.
  int auraPlusATT = 0, auraPlusHP = 0, auraAddATT = 0, auraAddHP = 0;
  bool auraOn = false;

  void become(const Item& kind, const UnitRecord& record, int level);
  // Saves the member's record.
  void ReceiveAB() const;
  // Recomputes and redraws all that follows from level, tier, skills and gems.
  void showFigures();
  void showPrice() const;

  // Opens the member's detail panel, and redraws its attack and HP while gems are being placed.
  void AbilityReceiveButton();
  void UpdateAB() const;
  // Asks whether to withdraw the member, unless Guardians are being placed.
  void RemoveButton() const;
  // Raises the tier by one.
  void UnitGradeText();

  // Draws the sockets into a row of them: the card's own, or the detail panel's.
  void showSockets(const std::array<Object*, kMostSockets>& frames,
                   const std::array<Image*, kMostSockets>& pictures) const;
  void JewelSlotSet() const;
  void LoadJewelSlot();
  void SaveJewelSlot();
  void ResetJewelSlot();
  void UpdateAllJewelOption();

  void AurOnUpdate();
  void AurOffUpdate();
  // Sets or clears the share of a skill that raises attack or HP.
  void PlusHPATTUpdate(int skillId, bool plus);
  void PlusLevelUpdate();

 private:
  void refresh(Health health);
  void showFirstFigures();
  void takeLevel(int price);
  int attackAt(int level) const;
  int hpAt(int level) const;
  int gemGrades(int kind, bool withUnconfirmed = false) const;
  std::string describeAura() const;
};

}  // namespace vigil
