#include "cloud/connection_table.h"

namespace vigil::cloud {

ConnectionTable::ConnectionTable(size_t maxConnections, uint64_t maxHeldBytes)
    : maxConnections_(maxConnections), maxHeldBytes_(maxHeldBytes) {}

std::optional<ConnectionTable::Id> ConnectionTable::oldestThatMayGo(const std::set<Id>& ids) const {
  for (const Id id : ids) {
    if (mayGo(records_.at(id))) return id;
  }
  return std::nullopt;
}

std::optional<ConnectionTable::Id> ConnectionTable::roomFor(const std::string& peer) const {
  size_t mostHeld = 0;
  std::optional<Id> chosen;
  for (const auto& [owner, ids] : byPeer_) {
    const size_t held = ids.size() + (owner == peer);
    if (held < mostHeld) continue;
    const std::optional<Id> oldest = oldestThatMayGo(ids);
    if (!oldest) continue;
    if (held > mostHeld || !chosen || *oldest < *chosen) chosen = oldest;
    mostHeld = held;
  }
  return chosen;
}

ConnectionTable::Id ConnectionTable::open(const std::string& peer, Clock::time_point now) {
  const Id id = next_++;
  records_.emplace(id, Record{peer, Phase::kReceiving, now});
  byPeer_[peer].insert(id);
  return id;
}

void ConnectionTable::close(Id id) {
  const auto found = records_.find(id);
  if (found == records_.end()) return;
  unlistHolding(id, found->second);
  heldBytes_ -= found->second.heldBytes;
  const auto peer = byPeer_.find(found->second.peer);
  peer->second.erase(id);
  if (peer->second.empty()) byPeer_.erase(peer);
  records_.erase(found);
}

void ConnectionTable::unlistHolding(Id id, const Record& record) { holding_.erase({record.heldBytes, id}); }

void ConnectionTable::listHolding(Id id, const Record& record) {
  if (mayGo(record) && record.heldBytes > 0) holding_.insert({record.heldBytes, id});
}

void ConnectionTable::enter(Id id, Phase phase, Clock::time_point now) {
  Record& record = records_.at(id);
  unlistHolding(id, record);
  record.phase = phase;
  record.since = now;
  record.movedBytes = 0;
  listHolding(id, record);
}

void ConnectionTable::moved(Id id, uint64_t bytes, Clock::time_point now) {
  Record& record = records_.at(id);
  record.movedBytes += bytes;
  if (record.movedBytes < kPaceBytes) return;
  record.movedBytes = 0;
  record.since = now;
}

void ConnectionTable::hold(Id id, uint64_t bytes) {
  Record& record = records_.at(id);
  unlistHolding(id, record);
  heldBytes_ = heldBytes_ - record.heldBytes + bytes;
  record.heldBytes = bytes;
  listHolding(id, record);
}

std::vector<ConnectionTable::Id> ConnectionTable::late(Clock::time_point now) const {
  std::vector<Id> found;
  for (const auto& [id, record] : records_) {
    const bool behind = record.phase == Phase::kClosing   ? now - record.since > kClosingTime
                        : record.phase == Phase::kServing ? false
                                                          : now - record.since > kPaceTime;
    if (behind) found.push_back(id);
  }
  return found;
}

std::vector<ConnectionTable::Id> ConnectionTable::overBudget() const {
  std::vector<Id> found;
  uint64_t held = heldBytes_;
  for (auto next = holding_.begin(); held > maxHeldBytes_ && next != holding_.end(); ++next) {
    found.push_back(next->second);
    held -= next->first;
  }
  return found;
}

}  // namespace vigil::cloud
