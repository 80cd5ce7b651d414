// Jobs that wait for a scarce worker, shared fairly among the peers that send them by what their jobs
// cost. Each peer's jobs wait behind its own, and a peer's next job waits until the others have been
// served as much as it has: the job whose peer has been served the least goes first. The cost of a
// job is known once it has run and is charged then, whether or not its answer reached the peer; it
// is remembered after the peer stops waiting, until the others have been served as much. So a small
// read from a peer that asks little goes ahead of a thousand peers that ask for a megabyte each and
// ask again, and peers that cost alike take turns. What waits is bounded for each peer and in all.
//
// The turns are kept in what each peer has been served, counted on one scale for all: the start of
// the last job to go, or a peer's own count when it is ahead (start-time fair queueing).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace vigil::cloud {

template <class Job>
class FairQueue {
 public:
  // What each job costs beyond what it is charged, so that a great many small ones are not free.
  static constexpr uint64_t kCostOfAJob = 1024;
  // Peers that wait no longer but are still ahead; past it, the one least ahead is let off.
  static constexpr size_t kPeersRemembered = 65536;

  FairQueue(size_t perPeer, size_t inAll) : perPeer_(perPeer), inAll_(inAll) {}

  // Queues `job` behind those of `peer`. A peer that has its share waiting is turned away. When
  // every place is taken, the peer that has sent the most jobs since it began to wait gives up its
  // newest, if it has sent at least two more than `peer`; else the new job is turned away. So a
  // flood of a few jobs from each of many peers makes room for a peer that sends one. The job turned
  // away, if any.
  std::optional<Job> push(const std::string& peer, Job job) {
    const auto found = peers_.find(peer);
    const size_t waiting = found == peers_.end() ? 0 : found->second.jobs.size();
    const size_t sent = found == peers_.end() ? 0 : found->second.sent;
    if (waiting >= perPeer_) return job;
    std::optional<Job> pushedOut;
    if (size_ >= inAll_) {
      Peer* busiest = nullptr;
      std::string busiestName;
      for (const auto& [turn, other] : turns_) {
        Peer& entry = peers_.at(other);
        if (!busiest || entry.sent > busiest->sent) busiest = &entry, busiestName = other;
      }
      if (!busiest || busiest->sent < sent + 2) return job;
      pushedOut = std::move(busiest->jobs.back());
      busiest->jobs.pop_back();
      --size_;
      if (busiest->jobs.empty()) {
        turns_.erase(busiest->turn);
        rest(busiestName, *busiest);
      }
    }
    Peer& own = peers_[peer];
    own.jobs.push_back(std::move(job));
    ++own.sent;
    ++size_;
    if (own.jobs.size() == 1) {
      ahead_.erase({own.served, peer});
      line(peer, own);
    }
    return pushedOut;
  }

  struct Turn {
    std::string peer;
    Job job;
  };

  // The oldest job of the peer that has been served the least, if any waits.
  std::optional<Turn> pop() {
    if (turns_.empty()) return std::nullopt;
    const auto first = turns_.begin();
    std::string peer = first->second;
    now_ = std::max(now_, first->first.first);
    turns_.erase(first);
    Peer& own = peers_.at(peer);
    Turn turn{peer, std::move(own.jobs.front())};
    own.jobs.pop_front();
    --size_;
    own.served = std::max(own.served, now_) + kCostOfAJob;
    if (own.jobs.empty()) {
      rest(peer, own);
    } else {
      line(peer, own);
    }
    letOff();
    return turn;
  }

  // Charges `peer` for a job of its that has run: its jobs wait so much longer behind others'.
  void charge(const std::string& peer, uint64_t cost) {
    Peer& own = peers_[peer];
    if (!own.jobs.empty()) turns_.erase(own.turn);
    ahead_.erase({own.served, peer});
    own.served = std::max(own.served, now_) + cost;
    if (own.jobs.empty()) {
      rest(peer, own);
    } else {
      line(peer, own);
    }
  }

  size_t size() const { return size_; }
  // The peers held: those that wait and those still ahead.
  size_t peersHeld() const { return peers_.size(); }

 private:
  using Place = std::pair<uint64_t, uint64_t>;  // What its peer has been served, then the order of arrival.

  struct Peer {
    std::deque<Job> jobs;
    size_t sent = 0;      // Since it began to wait.
    uint64_t served = 0;  // On the scale of now_.
    Place turn{};         // Its key in turns_ while it waits.
  };

  void line(const std::string& name, Peer& peer) {
    peer.turn = {std::max(peer.served, now_), arrivals_++};
    turns_.emplace(peer.turn, name);
  }

  // A peer that no longer waits is held only while it is ahead of the others.
  void rest(const std::string& name, Peer& peer) {
    peer.sent = 0;
    if (peer.served <= now_) {
      peers_.erase(name);
      return;
    }
    ahead_.insert({peer.served, name});
    if (ahead_.size() > kPeersRemembered) {
      peers_.erase(ahead_.begin()->second);
      ahead_.erase(ahead_.begin());
    }
  }

  void letOff() {
    while (!ahead_.empty() && ahead_.begin()->first <= now_) {
      peers_.erase(ahead_.begin()->second);
      ahead_.erase(ahead_.begin());
    }
  }

  size_t perPeer_;
  size_t inAll_;
  std::unordered_map<std::string, Peer> peers_;
  std::map<Place, std::string> turns_;                // The peers that have jobs waiting, the next first.
  std::set<std::pair<uint64_t, std::string>> ahead_;  // Those that do not wait but are ahead.
  uint64_t now_ = 0;                                  // Where the last job to go started.
  uint64_t arrivals_ = 0;
  size_t size_ = 0;
};

}  // namespace vigil::cloud
