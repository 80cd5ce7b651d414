// The game's typeface. Measuring needs no window and does not depend on the size, so text lays out the same on every
// display; glyphs are rasterised when they are first drawn.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/geometry.h"
#include "platform/glyph_sheet.h"

namespace vigil {

struct Glyph {
  int page = 0;
  Rect texels;  // white, and empty for a blank
  Rect bounds;  // in ems from the pen on the baseline, y down
};

class Fonts {
 public:
  // Glyphs go to `area` of the first page.
  Fonts(const std::filesystem::path& folder, Rect area);
  ~Fonts();

  bool has(char32_t letter);
  // In ems.
  float advance(char32_t letter);
  // `size` is the em in canvas pixels. The outline is the letter grown by about a tenth of an em, to go beneath it.
  Glyph glyph(char32_t letter, float size, bool outline);
  // A full cache starts afresh and this goes up: glyphs handed out before are void, so keep none between frames.
  int generation() const;

  // For the renderer: display pixels to one canvas pixel, and the glyphs to copy to the texture.
  void setPixelScale(float scale);
  GlyphSheet& sheet();

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

}  // namespace vigil
