// Casts the held skills and keeps their effects: cool-downs, runs of shots, party buffs, heals, passives and auto-cast.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "game/combat/skills/skill.h"

namespace vigil {

class Button;
class Image;
class Label;
class ObjectPooler;

class SkillCreate : public Manager<SkillCreate> {
 public:
  struct ActiveSkillList {
    ObjectPooler* ActiveSkillObjects = nullptr;
    Button* ActiveSkillButton = nullptr;
    Image* rarityRing = nullptr;
    Label* ActiveSkillText = nullptr;
    int ActiveSkillLevel = 0;
    int BalanceDamage = 1;
    int ActiveSkillBaseDamage = 0;
    int ActiveSkillDamage = 0;        // the skill's value: level x base x balance
    int ActiveSkillCountMax = 0;      // shots in a run, or the seconds that a buff lasts
    int ActiveSkillCoolCount = 0;     // seconds left
    int ActiveSkillCoolCountMax = 0;  // 0 for a passive skill
    bool activeAutoSkill = false;     // ready for auto-cast
    bool active = false;              // its buff runs
    bool coolTimeActive = false;
  };

  std::array<ActiveSkillList, Skill::kCount> activeSkills;
  ObjectPooler* BuffEffect = nullptr;
  ObjectPooler* healEffect = nullptr;

  // The values of the passive skills that are held.
  int curmoveSpeed = 0;
  int curhpRe = 0;
  int curattPlus = 0;
  int curhpPlus = 0;
  int curBossDem = 0;
  int curMonDem = 0;
  int curEnchan = 0;

  void onCreate() override;

  // A skill enters a slot, or leaves it.
  void ActiveSkillReady(int id);
  void PassiveSkillOff(int id);
  // Gives the passive values to the whole party again.
  void PassiveSkillActiveUpdate();

  void ActiveSkillCreate(int id);
  void BuffSkillCreate(int id);
  // Away from home, casts the active skills whenever they are ready.
  void AutoSkillOnOff();
  bool autoCasting() const { return isRunning(autoCast_); }
  // The heal potion.
  void AllUnitHeal(float healCount);

  bool CheckIfItemIsInInventory(int id) const;
  static Color BuffColor(int id);

 private:
  ActiveSkillList& row(int id) { return activeSkills[size_t(id)]; }
  bool payAndCoolDown(int id);
  void startCoolDown(int id);
  void castReadySkills();
  Routine autoCast();

  Routine ActiveSkillTime(int id, float pause);
  void ActiveSkillAni(int id);

  Routine UnitSearch(int id);
  void markBuffed(Object& unit, int id);
  void BuffSkillAni(int id);
  void heal(Object& unit, int amount);

  void setPassive(int id, bool on);
  void PassiveSkillActive(int id, int& current, int value);
  void applyPassivesToParty();
  void shortenCoolDowns(int time);

  RoutineId autoCast_;
  int shortenedBy_ = 0;  // what the cool-down skill has taken off every length
};

}  // namespace vigil
