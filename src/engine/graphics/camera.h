// The Camera looks at the field from its object's position.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace vigil {

class Camera : public Component {
 public:
  // Half the height that a canvas of the usual shape shows, in field units. A taller canvas shows more.
  float orthographicSize = 9.6f;
  Color background = Color::rgb(0x1a1330);
  // The view never leaves this part of the field.
  std::optional<Rect> limits;

  Transform worldToCanvas(float blend = 1) const;
  // Where the camera looks from, at most, when its object stands at `eye`: within the limits.
  Vec2 keptWithinLimits(Vec2 eye) const;
  // Canvas pixels a field unit.
  float zoom() const;
  Vec2 canvasToWorld(Vec2 point) const { return worldToCanvas().undo(point); }
};

}  // namespace vigil
