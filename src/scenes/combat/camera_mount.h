// Carries the camera after the hero, softly enough that the jostling of a crowd does not shake the view.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace vigil {

class CameraMount : public Component {
 public:
  explicit CameraMount(const Object& followed) : followed_(followed) {}

  // Where to look, given where the followed one is. A map may bend it.
  std::function<Vec2(Vec2)> aim = [](Vec2 followed) { return followed; };
  // Set by the aim to cut to its goal this once, where easing towards it would pass through views that it shuns.
  bool cut = false;

  void afterFrame() override {
    const Vec2 goal = aim(followed_.position());
    const float gap = distance(position(), goal);
    if (std::exchange(cut, false) || gap > kJump) {
      setPosition(goal);
    } else if (gap >= kRest) {
      setPosition(lerp(position(), goal, kShareEachTick));
    }
    // Within its rest distance it stays where it is: an aim worked out from where the view stands then holds still.
  }

  // Farther than this he has travelled, not walked, and the view cuts.
  static constexpr float kJump = 3;

 private:
  static constexpr float kRest = 0.002f;
  static constexpr float kShareEachTick = 0.18f;

  const Object& followed_;
};

}  // namespace vigil
