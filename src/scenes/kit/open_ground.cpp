#include "scenes/kit/open_ground.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "scenes/kit/display_covers.h"

namespace vigil {
namespace {

// Where each mark in sight lies on the canvas, as placed in this tick or, until it is placed, in the last.
struct Placed {
  const Scene* scene;
  int64_t tick;
  Rect rect;
};

std::unordered_map<const StaysOnOpenGround*, Placed>& placedMarks() {
  static std::unordered_map<const StaysOnOpenGround*, Placed> placed;
  return placed;
}

std::vector<Rect> othersPlaced(const StaysOnOpenGround& mark) {
  std::vector<Rect> others;
  for (const auto& [other, placed] : placedMarks()) {
    if (other != &mark && placed.scene == &mark.scene() && placed.tick + 1 >= mark.scene().ticks())
      others.push_back(placed.rect);
  }
  return others;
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
  // Along the edge, and where it is full, in a second row inside it.
  std::vector<Vec2> spots;
  for (const float row : {0.f, 2 * half.y}) {
    if (pushed.y == 0) break;
    const float y = kept.y + std::copysign(row, pushed.y);
    spots.insert(spots.end(), {{room.x, y}, {room.right(), y}});
    for (const Rect& other : others) spots.insert(spots.end(), {{other.x - half.x, y}, {other.right() + half.x, y}});
  }
  for (const float row : {0.f, 2 * half.x}) {
    if (pushed.x == 0) break;
    const float x = kept.x + std::copysign(row, pushed.x);
    spots.insert(spots.end(), {{x, room.y}, {x, room.bottom()}});
    for (const Rect& other : others) spots.insert(spots.end(), {{x, other.y - half.y}, {x, other.bottom() + half.y}});
  }
  Vec2 best = kept;
  for (const Vec2 spot : spots) {
    const bool near = std::abs(spot.x - kept.x) <= kReach * size.x && std::abs(spot.y - kept.y) <= kReach * size.y;
    if (!near || spot.x < room.x || spot.x > room.right() || spot.y < room.y || spot.y > room.bottom()) continue;
    const float overlap = overlapAt(spot, size, others);
    if (overlap < least || (overlap == least && distance(spot, kept) < distance(best, kept))) {
      best = spot;
      least = overlap;
    }
  }
  return best;
}

}  // namespace

// It is placed at once as well, since its first after-frame step comes only in the next tick.
void StaysOnOpenGround::onEnable() {
  shift_ = {};
  if (!display_) display_ = &Display::of(scene());
  afterFrame();
}

StaysOnOpenGround::~StaysOnOpenGround() { placedMarks().erase(this); }

void StaysOnOpenGround::onDisable() {
  placedMarks().erase(this);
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
  if (kept != at) kept = spreadAlong(kept, size_, room, kept - at, othersPlaced(*this));
  placedMarks()[this] = {&scene(), scene().ticks(), around(kept, size_)};
  if (kept == at) return;
  setPosition(position() + camera.canvasToWorld(kept) - camera.canvasToWorld(at));
  shift_ = object().localPosition() - rest;
}

}  // namespace vigil
