// What a limit remembers of each peer, in a fixed room. The peers seen most recently are held
// exactly; past the room, the least recent is forgotten first. Forgetting must not be a way to start
// afresh, so a record that still counts is folded into one of a fixed number of cells, chosen by a
// hash that only this process can compute, and a peer that is not held starts from its cell: from
// the strictest of the records forgotten there.
//
// A Record has `bool limits(int64_t nowMs) const`, false once it limits nothing, and
// `void fold(const Record& other, int64_t nowMs)`, which keeps the stricter of the two. Not locked:
// its owner holds a lock around every call.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cloud/secrets.h"

namespace vigil::cloud {

template <class Record>
class PeerMemory {
 public:
  explicit PeerMemory(size_t room) : room_(room), cells_(room) {}

  // The peer's own record, or none when it is not held.
  Record* find(const std::string& peer) {
    const auto found = index_.find(peer);
    return found == index_.end() ? nullptr : &found->second->second;
  }

  // What a peer that is not held starts from.
  const Record& forgotten(const std::string& peer) const { return cells_[keyedHash(peer) % cells_.size()]; }

  // Called with a record that is forgotten for room, before it is folded into its cell, for what
  // the owner keeps of it elsewhere.
  using Forgetting = std::function<void(const std::string& peer, const Record& record)>;

  // Holds `record` as the peer's, the most recent of all, and forgets the least recent beyond the room.
  Record& keep(const std::string& peer, Record record, int64_t nowMs, const Forgetting& forgetting = {}) {
    if (const auto found = index_.find(peer); found != index_.end()) {
      recent_.splice(recent_.begin(), recent_, found->second);
      return recent_.front().second = std::move(record);
    }
    recent_.emplace_front(peer, std::move(record));
    index_.emplace(peer, recent_.begin());
    if (recent_.size() > room_) forgetLeastRecent(nowMs, forgetting);
    return recent_.front().second;
  }

  // A few at a time, so that no call holds its owner's lock for long; the least recent are the
  // first to stop limiting anything, so they are where to look.
  void forgetSome(int64_t nowMs) {
    for (int i = 0; i < kForgottenAtOnce && !recent_.empty() && !recent_.back().second.limits(nowMs); ++i) {
      index_.erase(recent_.back().first);
      recent_.pop_back();
    }
  }

  size_t size() const { return recent_.size(); }
  template <class Visit>
  void visit(Visit visit) const {
    for (const auto& [peer, record] : recent_) visit(record);
  }

 private:
  static constexpr int kForgottenAtOnce = 4;

  void forgetLeastRecent(int64_t nowMs, const Forgetting& forgetting) {
    auto& [peer, record] = recent_.back();
    if (record.limits(nowMs)) {
      if (forgetting) forgetting(peer, record);
      cells_[keyedHash(peer) % cells_.size()].fold(record, nowMs);
    }
    index_.erase(peer);
    recent_.pop_back();
  }

  const size_t room_;
  std::list<std::pair<std::string, Record>> recent_;  // The most recent first.
  std::unordered_map<std::string, typename decltype(recent_)::iterator> index_;
  std::vector<Record> cells_;
};

}  // namespace vigil::cloud
