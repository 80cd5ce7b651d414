// Hamjel, the event pig: it trots around the hero for 20 s and drops gold for every touch.
#pragma once

#include "engine/core/object.h"

namespace vigil {

class Collider;
class Rig;

class EventHamjel : public Component {
 public:
  Vec2 PlayerRandomPos;     // where it is heading
  bool touching = false;    // it is running away and ignores touches
  bool touchDelay = false;  // it has only just been hit

  // Its rig and its collider must be on the object by now.
  void onCreate() override;
  void fixedStep() override;
  void onAnimationEvent(std::string_view name) override;

  void MovePig();
  void TouchPig();
  void TouchEnd();
  void HamjelDead();

 private:
  Vec2 spotNearHero();
  Routine DisappearTime();

  Rig* rig_ = nullptr;
  Collider* coll_ = nullptr;
  RoutineId run_;
};

}  // namespace vigil
