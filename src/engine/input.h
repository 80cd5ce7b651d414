// The pointer (mouse or finger), the back key and typing, as one tick sees them. Points are canvas pixels, y down.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace vigil {

class Input {
 public:
  // From the device, at any time between ticks.
  void press(Vec2 point);
  void move(Vec2 point);
  void release(Vec2 point);
  // Positive notches scroll towards the top of a list.
  void turnWheel(Vec2 point, float notches);
  void pressBack() { coming_.back = true; }
  void type(std::string_view text) { coming_.typed += text; }
  // Backspace, which is typed as '\b'.
  void erase() { type("\b"); }

  // Takes in what came since the last tick. However short a press was, it is held for two ticks.
  void beginTick();

  bool held() const { return held_; }
  bool justPressed() const { return held_ && heldTicks_ == 1; }
  bool justReleased() const { return released_; }
  Vec2 pointer() const { return pointer_; }
  bool backPressed() const { return now_.back; }
  float wheel() const { return now_.wheel; }
  const std::string& typed() const { return now_.typed; }

 private:
  enum class Kind { Press, Move, Release };
  struct Event {
    Kind kind;
    Vec2 point;
  };
  struct Keys {
    bool back = false;
    float wheel = 0;
    std::string typed;
  };

  std::deque<Event> events_;
  Keys coming_, now_;
  Vec2 pointer_;
  int heldTicks_ = 0;
  bool held_ = false;
  bool released_ = false;
};

}  // namespace vigil
