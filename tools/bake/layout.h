// What an SVG file says about itself: its size, its origin and its moving parts. All in baked pixels.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace vigil::bake {

struct Layout {
  struct Part {
    std::string id;
    Vec2 pivot;  // from the canvas's top left
    int parent = -1;
    bool hidden = false;
  };

  Vec2 size;
  Vec2 origin;
  float border = 0;
  std::map<std::string, std::string> attributes;  // the root's data-*, without the prefix
  std::vector<Part> parts;
};

// Throws when the rig is unsound. The parts of an `overlay` go onto another rig, so their parents may be missing.
Layout readLayout(std::string_view svg, bool overlay);

}  // namespace vigil::bake
