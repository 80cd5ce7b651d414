// Where the view looks while the hero is in town between fights. It holds still while all of his figure stands on the
// clear canvas, the canvas less what the display covers and a margin, and moves no farther than it must to keep him
// there: the same way on every side, within the map, whatever the display shows.
#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace vigil {

class CameraMount;
class Display;
class Object;

class TownView {
 public:
  TownView(const Object& town, CameraMount& mount, Display& display);

  Vec2 aim(Vec2 hero);

  // On the canvas: how far all of the hero's figure stays from what the display covers and from the edges, so that
  // there is ground ahead of him to tap as he walks on.
  static constexpr float kMargin = 150;

 private:
  // Where the view stands with the hero's figure clear, starting from `at`.
  Vec2 keepClear(Vec2 at);

  const Object& town_;
  CameraMount& mount_;
  Display& display_;
  // Where the mount stands while the hero is in town; none while the view follows him elsewhere.
  std::optional<Vec2> at_;
  // Where the hero stood at the last tick.
  Vec2 hero_;
  // What the display covers, grown by the margin: kept from tick to tick so that a tick makes no new list.
  std::vector<Rect> covered_;
};

}  // namespace vigil
