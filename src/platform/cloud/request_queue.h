// Runs blocking work on one background thread, in order, and hands each result back to the main loop.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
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
  // Runs the handlers of finished work; with `wait`, of all the work added before this call.
  void deliver(bool wait);

 private:
  struct Job {
    Work work;
    CloudHandler done;
    CloudResult result{};
  };

  void run();

  size_t undelivered_ = 0;  // Main loop only, so that an idle tick takes no lock.

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> waiting_;
  std::deque<Job> finished_;
  bool closing_ = false;
  std::thread worker_;
};

}  // namespace vigil
