// The rig of someone who walks the field. It is drawn smaller than its portrait, so that a crowd stays readable, and
// takes tints lightly enough that a face still shows under the darkest of them.
#pragma once

#include "engine/graphics/rig.h"

namespace vigil {

class Figure : public Rig {
 public:
  static constexpr float kScale = 0.8f;

  using Rig::Rig;

  void paint(Painter& painter, const Transform& toCanvas) override;
};

}  // namespace vigil
