// A projectile. It hits the first fighter of the other side that it touches, or else ends with its lifetime.
#pragma once

#include "game/combat/fighters/bullet_manager.h"

namespace vigil {

class Animator;
class PlayerParams;

class Bullet : public Component {
 public:
  // Points along its flight, and leaves an impact where others burst.
  bool arrow = false;
  // Makes a monster tameable instead of hurting it.
  bool heart = false;
  // Its lifetime.
  float sec = 2;
  Collider* body = nullptr;

  void fly(const Shot& shot, Vec2 direction);
  void DestroyThis() { setActive(false); }

  // Its rig and its collider must be on the object by now.
  void onCreate() override;
  void onTriggerEnter(Collider& other) override;
  void onAnimationEvent(std::string_view name) override;

 private:
  bool accepts(const Object& victim) const;
  void hurt(PlayerParams& victim) const;
  // Ends the flight when its lifetime is over.
  Routine SortOfUpgradeDataLater();
  void land(const Object& victim);

  Shot shot_;
  // It has had its one hit.
  bool attackOn = false;
  Animator* ani = nullptr;
};

}  // namespace vigil
