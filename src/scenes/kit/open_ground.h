// The open ground: the part of the canvas that the main display leaves to the field. It lies between the columns of
// side buttons, below the top bar and the night's plate, and above the controls at the foot, or above an open tab
// screen. It is measured from the docks as they are laid out.
#pragma once

#include <limits>

#include "engine/core/component.h"

namespace vigil {

class Kit;

// It sits on the Kit's object.
class OpenGround : public Component {
 public:
  explicit OpenGround(Kit& kit) : kit_(kit) {}

  // On the canvas.
  Rect rect();
  // Where the field can be seen at all: the canvas, or the part of it above an open tab screen.
  Rect inSight();

  static OpenGround& of(const Scene& scene);

 private:
  void measure();

  Kit& kit_;
  int64_t measuredAt_ = std::numeric_limits<int64_t>::min() / 2;
  bool tabOpen_ = false;
  Rect rect_, inSight_;
};

// Keeps a mark that is tapped on the field, a heart or a coin, within the open ground while it is in sight: where the
// display would cover it, it slides off the spot it belongs to, to the nearest place on the open ground. Out of sight
// it stays where it belongs.
class StaysOnOpenGround : public Component {
 public:
  // The mark's size on the canvas, and its middle from the object's own spot, in field units.
  explicit StaysOnOpenGround(Vec2 size, Vec2 middle = {}) : size_(size), middle_(middle) {}

  void onEnable() override;
  void onDisable() override;
  void afterFrame() override;

 private:
  Vec2 size_, middle_;
  Vec2 shift_;  // from where it belongs, in its parent's units
  OpenGround* ground_ = nullptr;
};

}  // namespace vigil
