#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include "engine/core/scene.h"
#include "engine/physics/physics.h"

namespace vigil {

void Collider::setTrigger(bool trigger) {
  if (std::exchange(shape_.trigger, trigger) != trigger) dropBody();
}

void Collider::setEnabled(bool enabled) {
  switchedOn_ = enabled;
  if (!enabled) dropBody();
}

void Collider::onEnable() { scene().physics().colliders_.join(*this, slot_); }

void Collider::onDisable() {
  scene().physics().colliders_.leave(slot_);
  velocity = {};
  dropBody();
}

// The next step makes a new one, if the collider is still in play.
void Collider::dropBody() {
  if (body_) body_->GetWorld()->DestroyBody(body_);
  body_ = nullptr;
}

}  // namespace vigil
