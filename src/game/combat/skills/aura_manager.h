// The aura: a circle, bound to the hero or placed on the field, that strengthens allies and weakens monsters inside it.
// Its twelve entries are raised with the skill points that the hero earns.
#pragma once

#include <array>
#include <string>

#include "engine/core/object.h"
#include "game/growth/hero/main_data.h"

namespace vigil {

class AuraManager : public Manager<AuraManager> {
 public:
  enum Entry {
    kAllyHp,
    kEnemyHp,
    kAllyAttack,
    kEnemyAttack,
    kRange,
    kAllyMoveSpeed,
    kEnemyMoveSpeed,
    kAllyAttackSpeed,
    kEnemyAttackSpeed,
    kAllyRecovery,
    kDamage,
    kGold,
    kEntryCount
  };
  static constexpr int kMaxLevel = 29;
  // The scale of the aura's object for each unit of its radius.
  static constexpr Vec2 kScalePerUnit{2.2f, 1.3f};

  struct AuraSkillClass {
    std::string AuraSkillName;
    int AuraSkillLevel = 0;
    float AuraskillBaseValue = 0;  // per cent for each level
    float AuraskillValue = 0;      // as a fraction
    bool deBuff = false;           // acts on monsters
  };

  std::array<AuraSkillClass, kEntryCount> auraSkills;
  int skillPoint = 0;
  // The next press on the field places the aura, and the hero takes no orders.
  bool auraModeOnOff = false;
  bool AuraSkillOnOff = false;

  Object* aura = nullptr;
  Object* auraBase = nullptr;     // its parent while it is placed
  Object* auraModeImg = nullptr;  // the marker of the placement mode
  // In both of these the first child has the picture.
  Template auraImage;     // the ring under a fighter inside it
  Template auraImageTop;  // the mark at that fighter's bar

  std::array<MainData, kEntryCount> auraSkillData;
  Label* skillPointText = nullptr;
  Label* skillPoint02Text = nullptr;
  Object* skillPointEff = nullptr;
  Object* skillPointEffOff = nullptr;
  Object* newbutton = nullptr;

  float value(Entry entry) const { return auraSkills[entry].AuraskillValue; }
  float radius() const { return value(kRange) + 1; }

  void onCreate() override;
  void onStart() override;

  // The tree.
  void AuraSkillLoad();
  void AuraSkillsSet();
  void AuraSkillSave();
  void AuraSkillReset();
  void AuraSkillsOpen();
  void UpgradeButton(AuraSkillClass& auraSkill);
  void TextReceive(int entry);
  // Saves and shows them.
  void setSkillPoints(int points);

  // Placement.
  void AuraSkillButton();
  void AuraSkillButtonPlayer();
  void AuraSkillButtonOff(float x, float y);
  void AuraSkillButtonOffaa();
  // Makes the aura a child of the hero, without a word.
  void bindToHero();

 private:
  void endPlacement();

  RoutineId placementEnd_;
};

}  // namespace vigil
