// The small components that take a pooled object out of sight again, and so give it back to its pool.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class Visual;

// Hides or fades its object when asked to, by a call or by an animation event of the same name.
class Destroyself : public Component {
 public:
  Object* target = nullptr;

  // After `time` seconds hides the object, and each of its descendants that has a Destroyself.
  void NumBackSetAcitve(int time);
  void BuffSkillSetAcitve(int time);
  // Fades the object's picture out over 0.8 s; the object stays shown.
  void DemageSetAcitve();
  void DestroySelf() { setActive(false); }
  void DestroySelfThis01() { DestroySelf(); }
  void SetActiveFalse() { DestroySelf(); }
  // Hides `target`.
  void DestroySelfThis();

  void onAnimationEvent(std::string_view name) override;

 private:
  static Routine fade(Visual* picture);
};

// Hides its object `sec` seconds after it was first shown, and never again.
class DestroyAfter : public Component {
 public:
  // 0 stands for 2.
  int sec = 0;

  void onStart() override;
};

// Hides its object a fixed time after each showing.
class HideAfter : public Component {
 public:
  explicit HideAfter(float time) : time_(time) {}

  void onEnable() override;

 private:
  float time_;
};

// Destroys its object once the party is back at home; it looks every ten seconds.
class ObjDestroy : public Component {
 public:
  void onStart() override { start(waitForHome()); }

 private:
  Routine waitForHome();
};

}  // namespace vigil
