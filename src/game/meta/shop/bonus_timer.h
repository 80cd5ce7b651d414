// The countdown of one video bonus. It runs only while the game does, and goes on from where it was after a restart.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class Button;
class Label;

class BonusTimer : public Component {
 public:
  BonusTimer(const char* key, int length, bool& running) : secMax(length), key_(key), running_(running) {}

  int secMax;
  Button* button = nullptr;
  Label* secText = nullptr;
  Object* adIcon = nullptr;
  Object* runningIcon = nullptr;  // may be none

  bool isRunning() const { return running_; }
  void resume();
  void begin();

 private:
  void setRunning(bool running);
  void run(int secondsLeft);

  const char* key_;
  bool& running_;
  int secondsLeft_ = 0;
};

}  // namespace vigil
