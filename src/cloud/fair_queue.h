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

  // Queues `job` behind those of `peer`. A peer that has its share waiting is turned away. When
  // every place is taken, the peer that has sent the most jobs since it began to wait gives up its
  // newest, if it has sent at least two more than `peer`; else the new job is turned away. So a
  // flood of a few jobs from each of many peers makes room for a peer that sends one. The job turned
  // away, if any.
  std::optional<Job> push(const std::string& peer, Job job) {
    Peer& own = waiting_[peer];
    if (own.jobs.size() >= perPeer_) return job;
    std::optional<Job> pushedOut;
    if (size_ >= inAll_) {
      Peer* busiest = nullptr;
      for (auto& [other, entry] : waiting_) {
        if (!entry.jobs.empty() && (!busiest || entry.sent > busiest->sent)) busiest = &entry;
      }
      if (!busiest || busiest->sent < own.sent + 2) {
        if (own.jobs.empty() && !own.hasTurn) waiting_.erase(peer);
        return job;
      }
      pushedOut = std::move(busiest->jobs.back());
      busiest->jobs.pop_back();
      --size_;
    }
    own.jobs.push_back(std::move(job));
    ++own.sent;
    ++size_;
    if (!own.hasTurn) {
      own.hasTurn = true;
      turns_.push_back(peer);
    }
    return pushedOut;
  }

  // The oldest job of the peer whose turn it is, if any waits.
  std::optional<Job> pop() {
    while (!turns_.empty()) {
      const std::string peer = std::move(turns_.front());
      turns_.pop_front();
      const auto found = waiting_.find(peer);
      if (found->second.jobs.empty()) {  // All of its jobs were pushed out.
        waiting_.erase(found);
        continue;
      }
      Job job = std::move(found->second.jobs.front());
      found->second.jobs.pop_front();
      --size_;
      if (found->second.jobs.empty()) {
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
  struct Peer {
    std::deque<Job> jobs;
    size_t sent = 0;       // Since it began to wait.
    bool hasTurn = false;  // Whether it is in turns_.
  };

  size_t perPeer_;
  size_t inAll_;
  std::unordered_map<std::string, Peer> waiting_;
  std::deque<std::string> turns_;  // The peers that have jobs waiting, in the order of their turns.
  size_t size_ = 0;
};

}  // namespace vigil::cloud
