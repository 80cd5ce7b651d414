// The rig of someone who walks the field. It is drawn a little smaller than its portrait, so that a crowd stays
// readable, and takes tints so that its face and its own colours still show under the darkest of them.
#pragma once

#include "engine/graphics/rig.h"

namespace vigil {

class Camera;

class Figure : public Rig {
 public:
  static constexpr float kScale = 0.9f;

  using Rig::Rig;

  void addPieces(const Painter& painter, const Transform& toCanvas, std::vector<Piece>& pieces) override;
  void paint(Painter& painter, const Transform& toCanvas) override;
};

// How far a fighter's figure, facing either way, and its bar reach from its feet: on the field, with y upwards.
Rect reachOf(const Object& fighter, const Rig& rig);
// The same on the canvas, as `camera` shows the field now.
Rect reachOnCanvas(const Camera& camera, const Object& fighter, const Rig& rig);

}  // namespace vigil
