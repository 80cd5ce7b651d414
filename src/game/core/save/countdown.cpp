/*
 * Takes a second at a time off a counter its owner holds, saving, showing and reporting each value
 * above zero.
 */
#include "game/core/save/countdown.h"

#include "engine/widgets/label.h"
#include "game/core/save/write_json.h"
#include "game/core/time_text.h"

namespace vigil {

Routine countDown(Countdown countdown) {
  int& left = *countdown.left;
  for (;;) {
    co_await seconds(1);
    // Ends at 0 from any lower value too: max(-3, 1) - 1 is 0.
    left = std::max(left, 1) - 1;
    if (left == 0) break;
    WriteJson::instance->SetInt(countdown.key, left);
    if (countdown.label) countdown.label->setText(minutesAndSeconds(left));
    if (countdown.onStep) countdown.onStep();
  }
  if (countdown.label) countdown.label->setText("");
  if (countdown.onEnd) countdown.onEnd();
}

}  // namespace vigil
