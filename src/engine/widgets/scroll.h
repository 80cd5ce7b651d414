// A Scroll is a window onto a taller list, moved by dragging or the wheel, and coasting after a flick. Rows that are
// out of view are not drawn. Its content is its first shown child, so pages can take turns in it.
#pragma once

#include <deque>

#include "engine/widgets/widget.h"

namespace vigil {

class Scroll : public Widget {
 public:
  Scroll();

  // The share of its speed that a coasting list loses each tick.
  float decelration = 0.135f;
  // Pixels for each notch of the wheel.
  float scrollSensitivity = 140;
  std::function<void()> onValueChanged;

  // How far the list can move.
  float CaculateDeltaSize();
  // Positive offsets move on towards the end of the list.
  void OffsetContent(float givenOffset);
  // 1 at the top, 0 at the bottom and for a list that cannot move.
  float verticalNormalizedPosition();
  void setVerticalNormalizedPosition(float value);
  // Moves no further than it takes to show all of `row`.
  void reveal(Widget& row);

  void beginDrag(float y);
  void drag(float y);
  void endDrag(float y);
  void turnWheel(float notches) { OffsetContent(-notches * scrollSensitivity); }

  void afterFrame() override;

 protected:
  void onArranged() override;
  void paint(Painter& painter, const Transform& toCanvas, float opacity) override;
  Vec2 contentShift() const override { return {0, -position_}; }

 private:
  float position_ = 0;
  float range_ = 0;
  float velocity_ = 0;
  float lastY_ = 0;
  std::deque<float> offsets_;
};

}  // namespace vigil
