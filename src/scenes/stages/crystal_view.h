// While the crystal is defended, the view keeps it either wholly on the open ground or wholly out of sight: anywhere
// between, it would stand behind the skill buttons, the side columns or the night's plate.
#pragma once

#include <functional>
#include <limits>
#include <utility>

#include "engine/core/object.h"

namespace vigil {

class Display;
class Scene;

// On the field: the lower left and the upper right corner of where the crystal stands with its health bar.
std::pair<Vec2, Vec2> crystalReach(const Object& crystal);

// Across, in field units: the lowest and the highest that an x may be.
struct Across {
  float low = -std::numeric_limits<float>::infinity(), high = std::numeric_limits<float>::infinity();
};

// From the middle of the view: where the hero's feet may stand across with all of his figure, with its bars, on the
// open ground.
Across heroesRoomAcross(const Scene& scene, Display& display);

class CrystalView {
 public:
  CrystalView(const Object& crystal, Display& display) : crystal_(crystal), display_(display) {}

  // Where to look, given where the view would look and where the hero is. The view looks at the crystal, clear of the
  // display, for as long as the hero stays on the open ground there; farther off it looks past the crystal, which is
  // then beyond the nearest edge. As it takes the crystal in or lets it go, the view moves farther than a cut. The
  // view's middle keeps within `views` across.
  Vec2 frame(Vec2 aim, Vec2 hero, Across views = {});

 private:
  enum class Side { Clear, Left, Right, Below, Above };
  struct Places;

  // Where the crystal is to stand from the view's middle.
  Vec2 choose(const Places& places, const std::function<bool(Vec2, float)>& heroFits);

  const Object& crystal_;
  Display& display_;
  Side side_ = Side::Clear;
};

}  // namespace vigil
