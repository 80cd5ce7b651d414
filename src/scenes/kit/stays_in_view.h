// Slides a speech bubble sideways to keep it on the open ground, clear of the side buttons and off the place that its
// speaker keeps clear, while its tail stays over the speaker. One that would still lie under the display, or on that
// place, fades away; one that would lie under a message, the loading screen or a bubble shown before it waits, unseen,
// until that one is gone.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/component.h"
#include "platform/geometry.h"

namespace vigil {

class Display;
class Kit;
class Widget;

// It sits on the bubble's object, a child of the speaker.
class StaysInView : public Component {
 public:
  StaysInView(Widget& body, Object& tail) : body_(body), tail_(tail) {}

  void onEnable() override;
  void afterFrame() override;

  // Which way the bubble would rather stand from its tail, from -1 (all to the left) to 1, where that is in view.
  float lean = 0;
  // To the bubbles that do not, whenever they were shown.
  bool givesWay = false;
  // On the field, two corners of what it is never to lie on, such as the defended crystal.
  std::optional<std::pair<Vec2, Vec2>> keepOff;
  // Asked as it is placed, each tick, to set the lean and the place to keep off as they stand at that moment.
  std::function<void(StaysInView&)> aim;

 private:
  // Whether a message, or a bubble that this one waits for, is in sight where this one is.
  bool inTheWay() const;
  // Its middle across from the speaker's, on the canvas, and whether it stands clear there.
  std::pair<float, bool> across(const Rect& body, const Rect& ground, const std::optional<Rect>& keepOff, float speaker,
                                float reach) const;

  Widget& body_;
  Object& tail_;
  const Kit* kit_ = nullptr;
  Display* display_ = nullptr;
  bool placed_ = false;  // since it was shown
};

}  // namespace vigil
