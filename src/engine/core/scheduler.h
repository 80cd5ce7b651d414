// Runs the routines of one scene: each tick those that are due, in the order they went to sleep.
#pragma once

#include <deque>
#include <queue>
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
  struct Sleeper {
    int64_t due;
    uint64_t order;
    RoutineId id;
    bool operator<(const Sleeper& o) const { return due != o.due ? due > o.due : order > o.order; }
  };

  void release(uint32_t slot);

  std::deque<Slot> slots_;
  std::vector<uint32_t> free_;
  std::priority_queue<Sleeper> sleepers_;
  int64_t now_ = 0;
  uint64_t sleeps_ = 0;
};

}  // namespace vigil
