// A pass that runs until a moment in time. It counts from the server's clock as soon as that is known.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace vigil {

class Label;

class TimedPass : public Component {
 public:
  struct Terms {
    const char* endKey;
    const char* countKey;
    int duration;  // in seconds
    int unit;      // the seconds in a day or an hour, whichever its label counts
    int appliedMessage;
    int expiredMessage;
    std::function<void()> apply;
    std::function<void()> expire;
  };

  explicit TimedPass(Terms terms) : terms_(std::move(terms)) {}

  Label* timeText = nullptr;
  // Words that hold the place of the number, or follow it.
  std::string timeWords;

  bool isOn() const { return end_ != 0; }
  void load();
  void grant();
  // Ends the pass or applies it anew; nothing for one that is not on.
  void check(bool announce);

 private:
  void setEnd(int end);
  void showTimeLeft(int secondsLeft);
  Routine confirmWithServer();

  Terms terms_;
  int end_ = 0;
  RoutineId confirming_;
};

}  // namespace vigil
