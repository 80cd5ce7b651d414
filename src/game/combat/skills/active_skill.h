// The area that a shot of a skill strikes. Each enemy that enters it is hit once: a moment later while the shot is
// still coming down, at once after it has landed.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class ActiveSkill : public Component {
 public:
  static constexpr int kDragonMeteor = 100;

  int skillId = 0;
  int damage = 1;
  bool skillDamage = false;  // hits are delayed

  // Shows it at `spot`, coming down.
  void launch(int id, int power, Vec2 spot);
  void SkillDamage() { skillDamage = false; }

  void onTriggerEnter(Collider& other) override;
  void onAnimationEvent(std::string_view name) override;

 private:
  Routine hitLater(Handle<Object> victim);
  void hit(Object& victim, float numberHeight);
};

}  // namespace vigil
