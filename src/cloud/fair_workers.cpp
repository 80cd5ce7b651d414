/*
 * Each worker loops over the one shared queue, holding the mutex to take a job and to charge it,
 * but not while the job runs.
 */
#include "cloud/fair_workers.h"

namespace vigil::cloud {

FairWorkers::FairWorkers(size_t threads, size_t perPeer, size_t inAll) : queue_(perPeer, inAll) {
  for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

FairWorkers::~FairWorkers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void FairWorkers::add(const std::string& peer, Job job) {
  std::optional<Job> turnedAway;
  {
    const std::lock_guard lock(mutex_);
    turnedAway = queue_.push(peer, std::move(job));
  }
  // Called outside the lock, so that it holds up no worker; it may be another peer's job, pushed
  // out by this one.
  if (turnedAway) (*turnedAway)(false);
  wake_.notify_one();
}

void FairWorkers::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || queue_.size() > 0; });
    std::optional<FairQueue<Job>::Turn> turn = queue_.pop();
    if (!turn) return;  // Stopping, and nothing waits.
    lock.unlock();
    const uint64_t cost = turn->job(true);
    const std::string peer = std::move(turn->peer);
    turn.reset();  // What the job held goes outside the lock, which the others wait on.
    lock.lock();
    // pop() has charged 1024 already, so a job that costs 5000 leaves its peer 6024 past its start
    // if no other went meanwhile.
    queue_.charge(peer, cost);
  }
}

}  // namespace vigil::cloud
