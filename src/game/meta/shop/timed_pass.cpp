/*
 * Runs a pass off one saved end time in seconds, where zero means that no pass is on. A grant sets
 * the end by the device's clock and starts a routine that moves it to the server's time once that
 * is known. Later checks hold the end against the device's clock and either apply the effect again
 * or end the pass.
 */
#include "game/meta/shop/timed_pass.h"

#include "engine/widgets/label.h"
#include "game/core/saturating.h"
#include "game/core/save/realtime_database.h"
#include "game/core/save/saved_counts.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/clock.h"
#include "game/texts/placeholder.h"

namespace vigil {

void TimedPass::load() {
  end_ = loadCount(terms_.endKey);
  showTimeLeft(isOn() ? satSub(end_, TimeStampLocal(device())) : terms_.duration);
}

void TimedPass::grant() {
  if (isOn()) return;
  setEnd(satAdd(TimeStampLocal(device()), terms_.duration));
  terms_.apply();
  RealtimeDatabase::instance->TimeStampReadNum();
  confirming_ = start(confirmWithServer());
}

void TimedPass::check(bool announce) {
  if (!isOn()) return;
  if (announce) tellInfo(terms_.appliedMessage);
  const int now = TimeStampLocal(device());
  // A pass that was taken under a wrong clock runs from when the clock is put right.
  if (isOffTheScale(end_)) setEnd(satAdd(now, terms_.duration));
  // A device clock that is off the scale cannot prove the time is up, so the pass stays on.
  if (const int secondsLeft = satSub(end_, now); secondsLeft > 0 || isOffTheScale(now)) {
    showTimeLeft(secondsLeft);
    terms_.apply();
    return;
  }
  // A confirmation that is still waiting would set a new end and bring the pass back.
  stop(confirming_);
  setEnd(0);
  showTimeLeft(terms_.duration);
  terms_.expire();
  tellInfo(terms_.expiredMessage);
}

void TimedPass::setEnd(int end) {
  end_ = end;
  saveValue(terms_.endKey, end_);
}

void TimedPass::showTimeLeft(int secondsLeft) {
  // Whole units only: with a unit of 3600, 7199 seconds show as 1.
  const std::string count = std::to_string(std::max(secondsLeft, 0) / terms_.unit);
  timeText->setText(timeWords.find(kPlaceMark) != std::string::npos ? fillText(timeWords, count) : count + timeWords);
}

Routine TimedPass::confirmWithServer() {
  RealtimeDatabase& server = *RealtimeDatabase::instance;
  for (;;) {
    co_await seconds(1);
    if (server.serverTimeSec != 0) break;
    co_await seconds(3);
    server.TimeStampReadNum();
    co_await seconds(2);
  }
  setEnd(satAdd(server.serverTimeSec, terms_.duration));
  saveValue(terms_.countKey, satAdd(loadCount(terms_.countKey), 1));
}

}  // namespace vigil
