/*
 * Queues pointer events and lets beginTick() take them up to the first that changes whether the
 * pointer is held, so that a quick press and release fall on different ticks.
 */
#include "engine/input.h"

#include <utility>

namespace vigil {
namespace {

// The field acts on some objects only from the second step of a press.
constexpr int kShortestPress = 2;

}  // namespace

void Input::press(Vec2 point) { events_.push_back({Kind::Press, point}); }
void Input::move(Vec2 point) { events_.push_back({Kind::Move, point}); }
void Input::release(Vec2 point) { events_.push_back({Kind::Release, point}); }

void Input::turnWheel(Vec2 point, float notches) {
  move(point);
  coming_.wheel += notches;
}

void Input::beginTick() {
  now_ = std::exchange(coming_, {});
  released_ = false;
  while (!events_.empty()) {
    const Event event = events_.front();
    const bool presses = event.kind == Kind::Press && !held_;
    const bool releases = event.kind == Kind::Release && held_;
    // Pressed on tick 1, a pointer can be released on tick 3 at the earliest. Until then the
    // release and all events behind it wait in the queue.
    if (releases && heldTicks_ < kShortestPress) break;
    events_.pop_front();
    pointer_ = event.point;
    if (!presses && !releases) continue;
    held_ = presses;
    released_ = releases;
    heldTicks_ = 0;
    break;
  }
  if (held_ && heldTicks_ < kShortestPress) ++heldTicks_;
}

}  // namespace vigil
