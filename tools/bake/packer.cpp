/*
 * Serves each box from the first gap that is wide and high enough, and opens a new shelf across
 * the whole page when there is none.
 */
#include "bake/packer.h"

#include <algorithm>

namespace vigil::bake {

std::optional<Packer::Box> Packer::add(int width, int height) {
  auto gap = std::ranges::find_if(gaps_, [&](const Box& it) { return it.width >= width && it.height >= height; });
  if (gap == gaps_.end()) {
    if (width > width_ || rowsUsed_ + height > mostRows_) return std::nullopt;
    gap = gaps_.insert(gaps_.end(), {0, rowsUsed_, width_, height});
    rowsUsed_ += height;
  }
  // Copied, because the insertion below may move the gaps.
  const Box room = *gap;
  gap->x += width;
  gap->width -= width;
  if (room.height > height) gaps_.insert(gap, {room.x, room.y + height, width, room.height - height});
  return Box{room.x, room.y, width, height};
}

}  // namespace vigil::bake
