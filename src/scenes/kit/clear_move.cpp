#include "scenes/kit/clear_move.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace vigil {
namespace {

// Past an edge by this much, so that a place found beside a part does not meet it by a rounding.
constexpr float kPast = 0.01f;

}  // namespace

bool liesClear(const Rect& drawn, const Rect& within, std::span<const Rect> covered) {
  return drawn.x >= within.x && drawn.y >= within.y && drawn.right() <= within.right() &&
         drawn.bottom() <= within.bottom() &&
         std::ranges::none_of(covered, [&](const Rect& part) { return !part.empty() && part.overlaps(drawn); });
}

// The nearest clear place lies on an edge of the room left, and so has each of its coordinates where it is now, at an
// edge of `within` or just past a covered part: it is the nearest clear one of those.
std::optional<Vec2> clearMove(const Rect& drawn, const Rect& within, std::span<const Rect> covered) {
  const Vec2 low = within.corner(), high = within.corner() + within.size() - drawn.size();
  if (high.x < low.x || high.y < low.y) return std::nullopt;
  std::vector<float> xs{std::clamp(drawn.x, low.x, high.x), low.x, high.x};
  std::vector<float> ys{std::clamp(drawn.y, low.y, high.y), low.y, high.y};
  for (const Rect& part : covered) {
    xs.insert(xs.end(), {part.x - drawn.w - kPast, part.right() + kPast});
    ys.insert(ys.end(), {part.y - drawn.h - kPast, part.bottom() + kPast});
  }
  std::optional<Vec2> best;
  float nearest = std::numeric_limits<float>::infinity();
  for (const float x : xs) {
    if (x < low.x || x > high.x) continue;
    for (const float y : ys) {
      const Vec2 move{x - drawn.x, y - drawn.y};
      const float length = move.x * move.x + move.y * move.y;
      if (y < low.y || y > high.y || length >= nearest) continue;
      if (!liesClear({x, y, drawn.w, drawn.h}, within, covered)) continue;
      nearest = length;
      best = move;
    }
  }
  return best;
}

}  // namespace vigil
