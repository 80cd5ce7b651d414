// Pixels as cairo keeps them: 0xAARRGGBB with premultiplied alpha, which filters without dark or light fringes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace vigil::bake {

struct Image {
  Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

  uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
  Rect area() const { return {0, 0, float(width), float(height)}; }

  // The box around all that is not clear; one pixel when nothing is.
  Rect inkedArea() const;
  Image cropped(Rect part) const;
  // Repeats the edge of `source` for `rim` more pixels on every side.
  void paste(const Image& source, int left, int top, int rim);
  // Draws `part` of this image once more, at half its size.
  void repeatHalved(Rect part, int left, int top);
  std::string toPng() const;

  int width, height;
  std::vector<uint32_t> pixels;
};

}  // namespace vigil::bake
