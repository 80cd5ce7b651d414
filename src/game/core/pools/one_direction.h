// Drifts its object in a straight line until it is hidden.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class OneDirection : public Component {
 public:
  explicit OneDirection(float step) : speed(step) {}

  Vec2 direction{0, 1};
  // In units a tick.
  float speed;

  // Each call adds a drift of its own, so a second one doubles the pace.
  void TransReset() { start(FixedUpdateCo()); }
  Routine FixedUpdateCo();
};

}  // namespace vigil
