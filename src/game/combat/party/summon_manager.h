// The pools that every fighter comes from, the hero's mana, and summoning: a unit becomes a Guardian when its kind is
// new to the roster and a slot is free, and otherwise a soul unit that later goes to the bag.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace vigil {

class Label;
class ObjectPooler;
class UnitFSM;

class SummonManager : public Manager<SummonManager> {
 public:
  static constexpr int kFewestSlots = 6;
  // Mana grows by a tenth of `coolTime` at each step.
  static constexpr float kManaStep = 0.2f;
  static constexpr float manaPerSecond(float coolTime) { return coolTime / 10 / kManaStep; }

  // The pool of unit kind n is element n - 1. Take fighters from it with spawnFighter().
  std::vector<ObjectPooler*> Units;

  float curMp = 0, maxMp = 0;
  float coolTime = 0;
  float summonMp = 1;
  int slotCount = kFewestSlots;

  Object* summmonInfo = nullptr;
  Label* summmonInfoText = nullptr;
  // Member slots that are taken, and member slots in all.
  Label* summmonSlotf = nullptr;
  Label* summmonSoltb = nullptr;

  void GetSummonMana(int MonNum, Vec2 MonPos, Object* grave = nullptr);
  void SummonUnitInit(Object& Unit, int id);
  void SummmonSkill(int level, int damage);
  void AddUnitTest(int MonNum);
  void SetSlot();
  void InitMpBarSize();
  void UpdateAfterReceiveSummonMana();

  void onStart() override;
  int startOrder() const override;

 private:
  Routine regenerate();
  void showCounts();
  void showMessage(std::string_view text);
  void showMessagePanel();
  void summon(int MonNum, Vec2 MonPos);
  void summonMember(int MonNum, Vec2 MonPos);
  UnitFSM& summonSoul(int MonNum, Vec2 MonPos);

  int infoCount = 0;
};

// The unit kind that the summon skill brings at a level.
int skillUnitKind(int level);

}  // namespace vigil
