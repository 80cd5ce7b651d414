// Baked pictures as the rest of the game sees them, and the quads that a frame is made of. Pixels have y down.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace vigil {

struct Sprite {
  std::string name;
  int page = 0;      // the texture it lies on
  Rect texels;       // where, in that texture's pixels
  Rect bounds;       // what those texels cover, measured from the sprite's origin (a part's origin is its pivot)
  Rect frame;        // the box to fit into a widget: the whole canvas, but `bounds` for rigs and their parts
  float border = 0;  // data-border: the rim that keeps its size when a panel is stretched; such sprites are untrimmed
};

struct RigArt {
  struct Part {
    std::string id;
    const Sprite* sprite = nullptr;
    Vec2 pivot;       // from the rig's origin
    int parent = -1;  // index into `parts`, which may come later; never a cycle
    bool hidden = false;
  };

  std::string name;
  std::vector<Part> parts;  // back to front
  Rect bounds;              // of the parts that show at rest, from the origin
  // The root's data-* attributes without the prefix: "plan", "attack", "shot", "clip".
  std::map<std::string, std::string, std::less<>> attributes;
};

struct Quad {
  std::array<Vec2, 4> corners;  // canvas pixels: the texels' top left, top right, bottom right, bottom left
  Rect texels;
  Color color;
  int page = 0;
};

// One frame, back to front.
using DrawList = std::vector<Quad>;

}  // namespace vigil
