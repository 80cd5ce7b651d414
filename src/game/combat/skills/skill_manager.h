// The skill slots. Skills are never chosen: a reroll redraws every slot that is not locked, each with a rolled level.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "game/combat/skills/skill.h"

namespace vigil {

class Label;
class SkillData;

class SkillManager : public Manager<SkillManager> {
 public:
  static constexpr int kFirstSlots = 4;
  static constexpr int kMostSlots = 10;  // with all that the shop sells
  static constexpr int kRerollPrice = 20;

  SkillDatabase Skilldatabase;
  int SkillSlotAmount = 0;
  int skillSlotPlus = 0;
  std::vector<Skill> Skills;           // by slot
  std::vector<SkillData*> Skillslots;  // likewise

  // Adds the slot with that index to the screen.
  std::function<SkillData&(int slot)> SkillinventorySlot;
  Label* MaxSkillSlotText = nullptr;

  void onCreate() override;
  void onStart() override;
  int startOrder() const override;

  // Puts a skill into the first empty slot, with its saved level or a rolled one.
  void AddskillItem(int id, bool loadSkill);
  void RemoveItem(int id);
  void RandomSkill();
  void SetSlotPlus1();
  void LoadSkill();
  void SaveSkill();
  void Save() { SaveSkill(); }
  static void LockthisSkill(SkillData& card);
  int RandomGrade();
  bool CheckIfItemIsInInventory(int id) const;

  static Color RarityColor(const Skill& skill);

 private:
  void addSlot();
  // -1 when no slot holds it.
  int slotOf(int id) const;
  bool allLocked() const;
  int drawUnheldSkill();
  int rollLevel();
};

}  // namespace vigil
