// Threads that run the jobs of many peers, which wait for them in a queue fair by cost: a flood from a
// few peers, or from many, delays another peer's small job by a small job of each, not by the whole
// flood.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cloud/fair_queue.h"

namespace vigil::cloud {

class FairWorkers {
 public:
  // Called with true on a worker's thread when its turn comes, or with false, on the caller's
  // thread, when it is turned away because too many wait. Gives back what it cost, in bytes moved,
  // which its peer is charged.
  using Job = std::function<uint64_t(bool admitted)>;

  // `perPeer` and `inAll` bound what waits, as FairQueue does.
  FairWorkers(size_t threads, size_t perPeer, size_t inAll);
  // Runs what waits, then ends the threads.
  ~FairWorkers();

  void add(const std::string& peer, Job job);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  FairQueue<Job> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace vigil::cloud
