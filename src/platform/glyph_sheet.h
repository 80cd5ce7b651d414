// The rasterised glyphs, in rows, on their way to the part of a texture that is kept free for them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace vigil {

// How much of each pixel a shape covers.
struct Coverage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

class GlyphSheet {
 public:
  struct Patch {
    Rect texels;
    Coverage coverage;
  };

  explicit GlyphSheet(Rect area) : area_(area) {}

  // Where the shape now lies; none when the sheet is full.
  std::optional<Rect> add(Coverage coverage);
  void clear();
  // What has been added since the last call.
  std::vector<Patch> takePatches();

 private:
  struct Row {
    int y, height, used;
  };

  Rect area_;
  std::vector<Row> rows_;
  std::vector<Patch> patches_;
};

}  // namespace vigil
