/*
 * The stored handler doubles as the busy flag: show fills it and starts the countdown, and either
 * the countdown or a skip empties it through end.
 */
#include "game/meta/video/rewarded_video.h"

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace vigil {
namespace {

constexpr int kLengthInTicks = 5 * kTicksPerSecond;

}  // namespace

void RewardedVideo::show(std::string_view placement, ResultHandler onResult) {
  if (!isReady(placement)) return onResult(ShowResult::Failed);
  onResult_ = std::move(onResult);
  card->setActive(true);
  playing_ = start(play());
}

void RewardedVideo::SkipVideo() {
  if (!onResult_) return;
  // Otherwise the countdown would run on and reach end with no handler left to call.
  stop(playing_);
  end(ShowResult::Skipped);
}

Routine RewardedVideo::play() {
  for (int tick = 0; tick < kLengthInTicks; ++tick) {
    if (tick % kTicksPerSecond == 0) countdown->setNumber((kLengthInTicks - tick) / kTicksPerSecond);
    progress->fillAmount = float(tick) / kLengthInTicks;
    co_await nextTick();
  }
  end(ShowResult::Finished);
}

void RewardedVideo::end(ShowResult result) {
  card->setActive(false);
  // The handler is cleared before it runs, so it may itself call show again.
  std::exchange(onResult_, nullptr)(result);
}

}  // namespace vigil
