// Runs blocking work on one background thread, in order, and hands each result back to the main loop.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/cloud/cloud_client.h"

namespace vigil {

class RequestQueue {
 public:
  // An exception that it throws becomes the result's error.
  using Work = std::function<CloudValue()>;

  // At its end the queue finishes the work that waits, unless some of it fails.
  ~RequestQueue();

  void add(Work work, CloudHandler done);
  // Runs the handlers of finished work; with `wait`, of all the work added before this call, or
  // of that before a pause. `nowMs` is the main loop's clock, by which pauses end.
  void deliver(bool wait, int64_t nowMs);

  // For the work, on the queue's thread: waits until the main loop's clock has moved on by `ms`,
  // while the game goes on and the work behind waits its turn. False, at once, when the queue is
  // ending.
  bool pause(int64_t ms);

 private:
  struct Job {
    Work work;
    CloudHandler done;
    CloudResult result{};
  };

  struct Pause {
    int64_t forMs;
    std::optional<int64_t> sinceMs{};  // The main loop's time when it first saw the pause.
  };

  void run();
  // Ends the pause once its time has come on the main loop's clock.
  void endPauseBy(int64_t nowMs);

  size_t undelivered_ = 0;  // Main loop only, so that an idle tick takes no lock.

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> waiting_;
  std::deque<Job> finished_;
  std::optional<Pause> pause_;
  bool closing_ = false;
  std::thread worker_;
};

}  // namespace vigil
