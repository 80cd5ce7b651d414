#include "game/meta/shop/bonus_timer.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/core/save/countdown.h"
#include "game/core/save/saved_counts.h"
#include "game/core/time_text.h"

namespace vigil {

// A timer that ran out left 1 in its key, so it ends again with its first step.
void BonusTimer::resume() {
  const int secondsLeft = loadCount(key_, secMax);
  setRunning(false);
  if (secondsLeft != secMax) run(secondsLeft);
}

void BonusTimer::begin() {
  if (running_) return;
  run(secMax);
  secText->setText(minutesAndSeconds(secMax));
}

void BonusTimer::run(int secondsLeft) {
  secondsLeft_ = secondsLeft;
  setRunning(true);
  start(countDown({.left = &secondsLeft_, .key = key_, .label = secText, .onEnd = [this] { setRunning(false); }}));
}

void BonusTimer::setRunning(bool running) {
  running_ = running;
  button->interactable = !running;
  adIcon->setActive(!running);
  if (runningIcon) runningIcon->setActive(running);
}

}  // namespace vigil
