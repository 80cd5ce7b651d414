// Slides a speech bubble sideways to keep it clear of the side buttons, while its tail stays over the speaker.
// One that would still be cut off, by the edge or the top bar, fades away, and so does one that would lie under a
// message, the loading screen or a bubble shown before it, until that one is gone.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class Kit;
class Widget;

// It sits on the bubble's object, a child of the speaker.
class StaysInView : public Component {
 public:
  StaysInView(Widget& body, Object& tail) : body_(body), tail_(tail) {}

  void afterFrame() override;

  // Which way the bubble would rather stand from its tail, from -1 (all to the left) to 1, where that is in view.
  float lean = 0;
  // To the bubbles that do not, whenever they were shown.
  bool givesWay = false;

 private:
  // Whether a message, or a bubble that this one waits for, is in sight where this one is.
  bool inTheWay() const;

  Widget& body_;
  Object& tail_;
  const Kit* kit_ = nullptr;
};

}  // namespace vigil
