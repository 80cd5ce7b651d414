/*
 * Keeps a depth for each column, and sets a box where it comes to lie highest, the leftmost place
 * winning a tie.
 */
#include "bake/skyline.h"

#include <algorithm>

namespace vigil::bake {

std::optional<Skyline::Place> Skyline::add(int width, int height) {
  std::optional<Place> best;
  for (int x = 0; x + width <= std::ssize(depths_); ++x) {
    // Only the left end of a ledge is worth trying.
    if (x > 0 && depths_[x] == depths_[x - 1]) continue;
    const int y = *std::max_element(depths_.begin() + x, depths_.begin() + x + width);
    if (y + height <= mostRows_ && (!best || y < best->y)) best = {x, y};
  }
  // Shallower columns are levelled too, which gives up the room beneath the box.
  if (best) std::fill_n(depths_.begin() + best->x, width, best->y + height);
  return best;
}

int Skyline::rowsUsed() const { return std::ranges::max(depths_); }

}  // namespace vigil::bake
