// The hand that points at the control to press next. It keeps to a control that moves, waits for one that is still to
// open, and scrolls a list to one. For one that stands out of view on the field an arrow points the way instead, from
// the open ground around the hero, where no button stands that the hand could seem to mean.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace vigil {

class Button;
class Widget;

// A step of a guide names one control, "LevelUpButton(9)", or every control of an operation, "LevelUpButton".
bool isControlOfStep(std::string_view control, std::string_view step);

class GuideMark : public Component {
 public:
  Widget* hand = nullptr;          // its middle is the fingertip, and it points up
  Widget* arrow = nullptr;         // points right
  Object* cancelButton = nullptr;  // shown with the hand
  Handle<Button> target;

  // Points at the first of these steps that can be taken.
  void StartTarget(std::vector<std::string> steps);

  void afterFrame() override;

 private:
  Routine UpdateTarget();
  Button* findControl(const std::string& step) const;
  bool isInView(Button& control) const;
  bool canBeReached(Button& control) const;
  // Where the fingertip, or the arrow's middle, goes.
  Vec2 tipFor(Button& control) const;
  void pointAt(Button& control);
  void pointTowards(Button& control);

  std::vector<std::string> steps_;
};

}  // namespace vigil
