// One skill slot on the skill screen: the card of the skill that it holds, and its lock.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class Image;
class Label;
struct Skill;

class SkillData : public Component {
 public:
  int slot = 0;
  bool lockthis = false;

  Object* card = nullptr;  // hidden while the slot is empty
  Label* titleText = nullptr;
  Label* skillDescription = nullptr;
  Label* skillSubDescript = nullptr;
  Label* levelText = nullptr;
  Label* mpText = nullptr;
  Object* mp = nullptr;
  Image* SkillIcon = nullptr;
  Image* rarityFrame = nullptr;
  Object* LockOn = nullptr;
  Object* LockOff = nullptr;

  void show(const Skill& skill, int value);
  void clear();
  void LockSkill();

 private:
  void showLock();
};

}  // namespace vigil
