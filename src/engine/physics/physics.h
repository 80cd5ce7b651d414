// The physics of one scene, seen from above: no gravity, no turning and no sleeping.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/roll.h"
#include "engine/physics/collider.h"

class b2World;

namespace vigil {

class Physics {
 public:
  Physics();
  ~Physics();

  // Moves the bodies, then tells the components what began and ended touching.
  void step();
  // All that a ray meets, nearest first, including what contains its starting point.
  std::vector<Collider*> rayCast(Vec2 from, Vec2 direction, float reach);

 private:
  friend class Collider;
  class Contacts;

  static Collider& ownerOf(b2Body& body);
  void makeBody(Collider& collider, Vec2 place, Vec2 halfSize);
  Vec2 fitBody(Collider& collider);
  void moveBody(Collider& collider);
  static void moveObject(Collider& collider);

  std::unique_ptr<Contacts> contacts_;
  std::unique_ptr<b2World> world_;
  Roll<Collider> colliders_;
};

}  // namespace vigil
