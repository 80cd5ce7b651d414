#include "platform/cloud/request_queue.h"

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

void RequestQueue::deliver(bool wait) {
  if (undelivered_ == 0) return;
  std::unique_lock lock(mutex_);
  if (wait) changed_.wait(lock, [&] { return finished_.size() == undelivered_; });
  const std::deque<Job> jobs = std::exchange(finished_, {});
  lock.unlock();

  undelivered_ -= jobs.size();
  for (const Job& job : jobs) {
    if (job.done) job.done(job.result);
  }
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
