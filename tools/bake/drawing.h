// One SVG file, rasterised: the whole drawing, then each of its parts.
#pragma once

#include "bake/files.h"
#include "bake/image.h"
#include "bake/layout.h"

namespace vigil::bake {

struct Cutout {
  std::string name;
  Rect bounds, frame;  // as in Sprite
  Image image;
};

struct Drawing {
  std::string name;
  std::string key;  // changes whenever the pixels may
  Layout layout;
  std::vector<Cutout> cutouts;
};

bool isIn(const std::string& name, std::initializer_list<const char*> folders);
Drawing bakeDrawing(const std::string& name, const std::string& svg, const Cache& cache);

}  // namespace vigil::bake
