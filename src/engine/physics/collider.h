// A Collider gives its object a shape, and with it a body. Solid ones push each other apart; a trigger only tells the
// components of both objects when an overlap begins and ends. Two fixed colliders never notice each other.
// The rules move objects by setting their positions; the shape follows its object and its scale.
#pragma once

#include "engine/core/component.h"

class b2Body;

namespace vigil {

class Collider : public Component {
 public:
  enum class Motion {
    Fixed,  // stays where the rules put it: walls, areas, things to tap
    Free,   // is pushed about and can fly: fighters, projectiles
  };
  struct Shape {
    float radius = 0;  // a circle, or else
    Vec2 box;          // the size of a box
    Vec2 offset;
    bool trigger = false;
    Motion motion = Motion::Fixed;
  };

  explicit Collider(const Shape& shape) : shape_(shape) {}

  float radius() const { return shape_.radius; }
  void setRadius(float radius) { shape_.radius = radius; }
  // After either change, whatever it overlaps is entered anew.
  void setTrigger(bool trigger);
  void setEnabled(bool enabled);

  // A pinned body gives way to nothing.
  bool pinned = false;
  // False for what a finger must not find, such as a wall.
  bool stopsRays = true;
  float mass = 1;
  // Lost when the object is hidden.
  Vec2 velocity;
  // A force that acts for one step.
  void push(Vec2 force) { velocity += force * (kTick / mass); }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics;
  void dropBody();

  Shape shape_;
  bool switchedOn_ = true;
  b2Body* body_ = nullptr;
  Vec2 bodySize_;    // the half size that the body was last given
  Vec2 bodyOffset_;  // of the body from its object, in the world
  int slot_ = -1;
};

}  // namespace vigil
