// Keeps what is tapped on the field on the open ground that the main display leaves to it.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace vigil {

class Display;

// Keeps a mark that is tapped on the field, a heart or a coin, within the open ground while it is in sight: where the
// display would cover it, it slides off the spot it belongs to, to the nearest place on the open ground. Out of sight
// it stays where it belongs.
class StaysOnOpenGround : public Component {
 public:
  // The mark's size on the canvas, and its middle from the object's own spot, in field units.
  explicit StaysOnOpenGround(Vec2 size, Vec2 middle = {}) : size_(size), middle_(middle) {}
  ~StaysOnOpenGround() override;

  void onEnable() override;
  void onDisable() override;
  void afterFrame() override;

 private:
  std::vector<Rect> othersIn(const Rect& band) const;

  Vec2 size_, middle_;
  Vec2 shift_;  // from where it belongs, in its parent's units
  Display* display_ = nullptr;
  // Where it lies on the canvas, and in which tick it was placed there.
  Rect placed_;
  int64_t placedAt_ = 0;
};

}  // namespace vigil
