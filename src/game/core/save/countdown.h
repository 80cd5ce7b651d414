// The countdown that saves itself, behind every cooldown and timed bonus. It runs only while the game does:
//
//   start(countDown({.left = &cooldown, .key = "DraSkillCoolTime", .label = clock, .onEnd = [this] { ready(); }}));
#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"

namespace vigil {

class Label;

struct Countdown {
  // The owner's own count of seconds. It is read afresh at each step, so the owner may set it at any time.
  int* left = nullptr;
  std::string key{};
  // Optional. Shows "mm:ss" from the first step on, and is emptied at the end.
  Label* label = nullptr;
  // Optional. After each step but the last.
  std::function<void()> onStep{};
  // Optional. The last step saves nothing: what the key holds from then on is for this to say.
  std::function<void()> onEnd{};
};

// Each second takes one off, saves it and shows it, until none is left.
Routine countDown(Countdown countdown);

}  // namespace vigil
