#include "engine/core/scheduler.h"

#include <algorithm>
#include <cmath>

namespace vigil {

Wait seconds(float time) {
  // 0.1f is a hair over five ticks and must not become six.
  constexpr double kSlack = 0.01;
  constexpr double kLongest = 1e15;
  const double ticks = std::ceil(double(time) * kTicksPerSecond - kSlack);
  return {ticks >= 1 ? int64_t(std::min(ticks, kLongest)) : 1};
}

RoutineId Scheduler::add(Routine routine) {
  if (free_.empty()) {
    free_.push_back(uint32_t(slots_.size()));
    slots_.emplace_back();
  }
  const uint32_t index = free_.back();
  free_.pop_back();
  slots_[index].routine = std::move(routine);
  return {index, slots_[index].generation};
}

void Scheduler::step(RoutineId id) {
  if (!isRunning(id)) return;
  Slot& slot = slots_[id.slot];
  const auto frame = slot.routine.frame_;
  slot.stepping = true;
  frame.resume();
  slot.stepping = false;
  if (!frame.done() && !slot.stopped) {
    // Every wait is at least a tick, so this never joins the tick that is being run.
    sleepers_[now_ + frame.promise().ticksToWait].ids.push_back(id);
    return;
  }
  const std::exception_ptr failure = frame.promise().failure;
  release(id.slot);
  if (failure) std::rethrow_exception(failure);
}

void Scheduler::stop(RoutineId id) {
  if (!isRunning(id)) return;
  // A frame cannot be freed beneath the code that is running in it.
  if (slots_[id.slot].stepping) {
    slots_[id.slot].stopped = true;
  } else {
    release(id.slot);
  }
}

bool Scheduler::isRunning(RoutineId id) const {
  return id.slot < slots_.size() && slots_[id.slot].generation == id.generation && !slots_[id.slot].stopped;
}

void Scheduler::runDue() {
  while (!sleepers_.empty() && sleepers_.begin()->first <= now_) {
    Wakers& due = sleepers_.begin()->second;
    while (due.next < due.ids.size()) step(due.ids[due.next++]);
    sleepers_.erase(sleepers_.begin());
  }
}

void Scheduler::release(uint32_t index) {
  Slot& slot = slots_[index];
  ++slot.generation;
  slot.stopped = false;
  slot.routine = Routine();
  free_.push_back(index);
}

}  // namespace vigil
