// Where the view looks while the hero is in town between fights. Every view is worked out, frame by frame, from where
// the square's portals, townsfolk and names stand and from what the display covers, so that none of them is ever half
// under the display, whatever the map or the buttons.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "scenes/kit/display_covers.h"
#include "scenes/stages/town_square.h"

namespace vigil {

class CameraMount;
class Display;
class Kit;
class Object;
class Widget;

class TownView {
 public:
  // `square`: the tap areas and the names of the square's portals, townsfolk and landmarks.
  TownView(const Kit& kit, const Object& town, CameraMount& mount, std::vector<Widget*> square);

  Vec2 aim(Vec2 hero);

 private:
  struct Frame;
  // Where to look, which view that is, and whether the hero is in sight in it.
  struct View {
    Vec2 at;
    std::vector<int> shown;
    bool heroSeen = true;
    std::optional<float> aside;  // across, where the square's own view stands aside from the hero
  };
  // All that a view is worked out from, that can change while the hero is in town.
  struct Inputs {
    Vec2 hero, mount;
    std::array<Vec2, 4> party;  // the feet and the bars of the hero and the companion
    DisplayCovers covers;
    std::vector<bool> shown;  // of the square's things
    bool tabOpen = false;
    bool operator==(const Inputs& other) const;
  };
  // The rows of views from north to south: far past the square, just past it, on it, down the road, farther down.
  static constexpr int kSquare = 2;

  Inputs inputs(Vec2 hero) const;
  Frame measure(Vec2 hero) const;
  View viewOf(const Frame& frame, Vec2 hero, int row, float margin) const;

  const Kit& kit_;
  Display& display_;
  const Object& town_;
  CameraMount& mount_;
  std::vector<Widget*> square_;
  mutable std::vector<FieldCorners> placed_;  // where each of the square's things stands on the field
  int row_ = kSquare;
  std::optional<float> aside_;    // where the square's own view last stood aside
  std::vector<int> shown_;        // the view last taken, to cut whenever another is taken
  std::optional<Inputs> worked_;  // what the view last taken was worked out from
  Vec2 taken_;
};

}  // namespace vigil
