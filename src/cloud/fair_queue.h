// Jobs that wait for a scarce worker, shared fairly among the peers that send them: each peer's
// jobs wait behind its own, and the peers take turns, so that a flood from many peers delays
// another peer's job by a turn of each, not by the whole flood. What waits is bounded for each peer
// and in all.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace vigil::cloud {

template <class Job>
class FairQueue {
 public:
  FairQueue(size_t perPeer, size_t inAll) : perPeer_(perPeer), inAll_(inAll) {}

  // Queues `job` behind those of `peer`. A peer that holds its share is turned away. When every
  // place is taken, the newest job of the peer that holds the most makes room, if that peer holds
  // more than `peer` then would; else the new job is turned away. The job turned away, if any.
  std::optional<Job> push(const std::string& peer, Job job) {
    std::deque<Job>& own = waiting_[peer];
    if (own.size() >= perPeer_) return job;
    std::optional<Job> pushedOut;
    if (size_ >= inAll_) {
      std::deque<Job>* most = &own;
      for (auto& [other, jobs] : waiting_) {
        if (jobs.size() > most->size()) most = &jobs;
      }
      if (most->size() <= own.size() + 1) {
        if (own.empty()) waiting_.erase(peer);
        return job;
      }
      pushedOut = std::move(most->back());
      most->pop_back();
      --size_;
    }
    if (own.empty()) turns_.push_back(peer);
    own.push_back(std::move(job));
    ++size_;
    return pushedOut;
  }

  // The oldest job of the peer whose turn it is, if any waits.
  std::optional<Job> pop() {
    while (!turns_.empty()) {
      const std::string peer = std::move(turns_.front());
      turns_.pop_front();
      const auto found = waiting_.find(peer);
      if (found == waiting_.end() || found->second.empty()) continue;  // It was pushed out.
      Job job = std::move(found->second.front());
      found->second.pop_front();
      --size_;
      if (found->second.empty()) {
        waiting_.erase(found);
      } else {
        turns_.push_back(peer);
      }
      return job;
    }
    return std::nullopt;
  }

  size_t size() const { return size_; }

 private:
  size_t perPeer_;
  size_t inAll_;
  std::unordered_map<std::string, std::deque<Job>> waiting_;
  std::deque<std::string> turns_;  // The peers that have jobs waiting, in the order of their turns.
  size_t size_ = 0;
};

}  // namespace vigil::cloud
