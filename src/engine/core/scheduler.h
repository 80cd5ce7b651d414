// Runs the routines of one scene: each tick those that are due, in the order they went to sleep.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/routine.h"

namespace vigil {

class Scheduler {
 public:
  // Takes the routine in without running it, so that its owner can note the id before the first step.
  RoutineId add(Routine routine);
  void step(RoutineId id);
  void stop(RoutineId id);
  bool isRunning(RoutineId id) const;

  void beginTick() { ++now_; }
  void runDue();
  int64_t now() const { return now_; }
  size_t count() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    Routine routine;
    uint32_t generation = 1;
    bool stepping = false;
    bool stopped = false;
  };
  // Those that wake in the same tick, in the order they went to sleep; `next` is the first not yet run.
  struct Wakers {
    std::vector<RoutineId> ids;
    size_t next = 0;
  };

  void release(uint32_t slot);

  std::deque<Slot> slots_;
  std::vector<uint32_t> free_;
  // By the tick they wake in. A hundred routines wake in a handful of ticks, so this is far cheaper than a heap of
  // them all.
  std::map<int64_t, Wakers> sleepers_;
  int64_t now_ = 0;
};

}  // namespace vigil
