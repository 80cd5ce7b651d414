#include "scenes/kit/open_ground.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "scenes/kit/display_covers.h"

namespace vigil {
namespace {

// Those that are enabled, of every scene.
std::vector<const StaysOnOpenGround*>& enabledMarks() {
  static std::vector<const StaysOnOpenGround*> marks;
  return marks;
}

constexpr float kReach = 2;  // in its widths

Rect around(Vec2 middle, Vec2 size) { return {middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y}; }

// How much of a mark of `size` about `middle` lies on the others.
float overlapAt(Vec2 middle, Vec2 size, const std::vector<Rect>& others) {
  float area = 0;
  for (const Rect& other : others) {
    const Rect shared = around(middle, size).clippedTo(other);
    if (!shared.empty()) area += shared.w * shared.h;
  }
  return area;
}

// Along the edges of `room` that it was pushed to, where the middles may lie, and no farther than a few of its widths
// from `kept`, so that it stays by what it marks: the spot at which a mark of `size` lies least on `others`, the
// nearest to `kept` of those. The spots tried are `kept`, the ends of the edge and just beside each of the others.
Vec2 spreadAlong(Vec2 kept, Vec2 size, const Rect& room, Vec2 pushed, const std::vector<Rect>& others) {
  float least = overlapAt(kept, size, others);
  if (least == 0) return kept;
  // A pixel apart, which rounding cannot close.
  const Vec2 half = size / 2 + Vec2{1, 1};
  Vec2 best = kept;
  const auto consider = [&](Vec2 spot) {
    const bool near = std::abs(spot.x - kept.x) <= kReach * size.x && std::abs(spot.y - kept.y) <= kReach * size.y;
    if (!near || spot.x < room.x || spot.x > room.right() || spot.y < room.y || spot.y > room.bottom()) return;
    const float overlap = overlapAt(spot, size, others);
    if (overlap < least || (overlap == least && distance(spot, kept) < distance(best, kept))) {
      best = spot;
      least = overlap;
    }
  };
  // Along the edge, and where it is full, in a second row inside it.
  for (const float row : {0.f, 2 * half.y}) {
    if (pushed.y == 0) break;
    const float y = kept.y + std::copysign(row, pushed.y);
    consider({room.x, y});
    consider({room.right(), y});
    for (const Rect& other : others) {
      consider({other.x - half.x, y});
      consider({other.right() + half.x, y});
    }
  }
  for (const float row : {0.f, 2 * half.x}) {
    if (pushed.x == 0) break;
    const float x = kept.x + std::copysign(row, pushed.x);
    consider({x, room.y});
    consider({x, room.bottom()});
    for (const Rect& other : others) {
      consider({x, other.y - half.y});
      consider({x, other.bottom() + half.y});
    }
  }
  return best;
}

}  // namespace

// The others of its scene that lie in `band`, as placed in this tick or, until they are placed, in the last.
std::vector<Rect> StaysOnOpenGround::othersIn(const Rect& band) const {
  std::vector<Rect> others;
  const int64_t now = scene().ticks();
  for (const StaysOnOpenGround* other : enabledMarks()) {
    if (other->placedAt_ + 1 >= now && other->placed_.overlaps(band) && other != this && &other->scene() == &scene())
      others.push_back(other->placed_);
  }
  return others;
}

// It is placed at once as well, since its first after-frame step comes only in the next tick.
void StaysOnOpenGround::onEnable() {
  enabledMarks().push_back(this);
  placedAt_ = std::numeric_limits<int64_t>::min() / 2;
  shift_ = {};
  if (!display_) display_ = &Display::of(scene());
  afterFrame();
}

StaysOnOpenGround::~StaysOnOpenGround() { std::erase(enabledMarks(), this); }

void StaysOnOpenGround::onDisable() {
  std::erase(enabledMarks(), this);
  object().setLocalPosition(object().localPosition() - shift_);
  shift_ = {};
}

// Only its own shift of the last tick is taken back, so that whoever else moves it is followed.
void StaysOnOpenGround::afterFrame() {
  const Vec2 rest = object().localPosition() - shift_;
  object().setLocalPosition(rest);
  shift_ = {};
  const Camera& camera = scene().camera();
  const Vec2 at = camera.worldToCanvas()(position() + middle_);
  const DisplayCovers& covers = display_->covers();
  if (!around(at, size_).overlaps(covers.inSight)) return;
  const Rect room = covers.openGround.grown(-size_.x / 2, -size_.y / 2);
  const auto keep = [](float value, float low, float high) {
    return high < low ? (low + high) / 2 : std::clamp(value, low, high);
  };
  Vec2 kept{keep(at.x, room.x, room.right()), keep(at.y, room.y, room.bottom())};
  // Marks pushed to one spot of an edge would lie on each other and look like one: they spread along it.
  // It moves no farther than its reach, and into a second row.
  if (kept != at) kept = spreadAlong(kept, size_, room, kept - at, othersIn(around(kept, size_ * (2 * kReach + 3))));
  placed_ = around(kept, size_);
  placedAt_ = scene().ticks();
  if (kept == at) return;
  setPosition(position() + camera.canvasToWorld(kept) - camera.canvasToWorld(at));
  shift_ = object().localPosition() - rest;
}

}  // namespace vigil
