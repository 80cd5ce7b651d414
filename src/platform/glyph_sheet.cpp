/*
 * Packs shapes from left to right into rows, opening new rows downwards until the area is full,
 * and queues each shape's pixels until they are taken.
 */
#include "platform/glyph_sheet.h"

#include <utility>

namespace vigil {

std::optional<Rect> GlyphSheet::add(Coverage coverage) {
  // Glyphs of about one height share a row.
  const int height = (coverage.height + 7) / 8 * 8;
  // Only a row of exactly the same rounded height will do: a shape 17 high needs a row of 24.
  auto row = std::ranges::find_if(
      rows_, [&](const Row& row) { return row.height == height && row.used + coverage.width <= area_.w; });
  if (row == rows_.end()) {
    const int top = rows_.empty() ? 0 : rows_.back().y + rows_.back().height;
    if (top + height > area_.h || coverage.width > area_.w) return std::nullopt;
    row = rows_.insert(rows_.end(), {top, height, 0});
  }
  const Rect texels{area_.x + row->used, area_.y + row->y, float(coverage.width), float(coverage.height)};
  row->used += coverage.width;
  patches_.push_back({texels, std::move(coverage)});
  return texels;
}

void GlyphSheet::clear() {
  // Shapes not yet taken go too, since their places are about to be given out again.
  rows_.clear();
  patches_.clear();
}

std::vector<GlyphSheet::Patch> GlyphSheet::takePatches() { return std::exchange(patches_, {}); }

}  // namespace vigil
