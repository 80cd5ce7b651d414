#include "platform/cloud/request_queue.h"

#include <cstdlib>

namespace vigil {

RequestQueue::~RequestQueue() {
  if (!worker_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void RequestQueue::add(Work work, CloudHandler done) {
  if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
  ++undelivered_;
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(work), std::move(done)});
  }
  changed_.notify_all();
}

void RequestQueue::deliver(bool wait, int64_t nowMs) {
  if (undelivered_ == 0) return;
  std::unique_lock lock(mutex_);
  endPauseBy(nowMs);
  // A pause is not waited out here, for the main loop's clock does not move while it waits.
  const auto handedOver = [&] { return finished_.size() == undelivered_ || (pause_ && pause_->sinceMs); };
  while (wait && !handedOver()) {
    changed_.wait(lock, [&] { return finished_.size() == undelivered_ || pause_; });
    endPauseBy(nowMs);
  }
  const std::deque<Job> jobs = std::exchange(finished_, {});
  lock.unlock();

  undelivered_ -= jobs.size();
  for (const Job& job : jobs) {
    if (job.done) job.done(job.result);
  }
}

void RequestQueue::endPauseBy(int64_t nowMs) {
  if (!pause_) return;
  if (!pause_->sinceMs) pause_->sinceMs = nowMs;
  // A clock set back by as much ends it too.
  if (std::abs(nowMs - *pause_->sinceMs) < pause_->forMs) return;
  pause_.reset();
  changed_.notify_all();
}

bool RequestQueue::pause(int64_t ms) {
  std::unique_lock lock(mutex_);
  if (closing_) return false;
  pause_ = Pause{ms};
  changed_.notify_all();
  changed_.wait(lock, [&] { return closing_ || !pause_; });
  pause_.reset();
  return !closing_;
}

void RequestQueue::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return closing_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    try {
      job.result.value = job.work();
    } catch (const cloud::Refusal& refusal) {
      job.result.error = refusal.what();
      job.result.status = refusal.status;
    } catch (const std::exception& error) {
      job.result.error = error.what();
    }
    lock.lock();
    // A silent server may hold up the end of the game for one timeout, not for one a request.
    if (closing_ && !job.result.ok()) return;
    finished_.push_back(std::move(job));
    changed_.notify_all();
  }
}

}  // namespace vigil
