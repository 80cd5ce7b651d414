/*
 * Keeps a record of each open connection and names those to give up: for a newcomer, for lateness
 * or for holding too many bytes. It only returns ids; the records go when close is called. The
 * indexes ranked_ and holding_ are keyed by values that change, so each method takes an entry out
 * under its old key, changes the record and puts it back.
 */
#include "cloud/connection_table.h"

#include <algorithm>

namespace vigil::cloud {

ConnectionTable::ConnectionTable(size_t maxConnections, uint64_t maxHeldBytes)
    : maxConnections_(maxConnections), maxHeldBytes_(maxHeldBytes) {}

// Must run before the peer's connections or receiving change, since the key is built from both;
// afterwards the old entry would no longer be found. A peer with nothing receiving has no entry.
void ConnectionTable::unrank(const Peer& peer) {
  if (!peer.receiving.empty()) ranked_.erase({peer.connections, *peer.receiving.begin()});
}

void ConnectionTable::rank(const Peer& peer) {
  if (!peer.receiving.empty()) ranked_.insert({peer.connections, *peer.receiving.begin()});
}

// Picks a connection still receiving, from the peer that would hold the most. If the newcomer's
// peer holds 3, it would have 4: another ranked peer with 5 gives one up, one with 4 leads to
// nullopt, and if the others have 3 or fewer the newcomer's own peer gives, provided that it has
// one receiving.
std::optional<ConnectionTable::Id> ConnectionTable::roomFor(const std::string& peer) const {
  const auto own = byPeer_.find(peer);
  const size_t newcomers = (own == byPeer_.end() ? 0 : own->second.connections) + 1;
  const bool ownMayGive = own != byPeer_.end() && !own->second.receiving.empty();
  // The newcomer's own peer is among the first two at most.
  auto other = ranked_.begin();
  if (other != ranked_.end() && records_.at(other->second).peer == peer) ++other;
  const bool othersHoldFewer = other == ranked_.end() || other->first < newcomers;
  if (ownMayGive && othersHoldFewer) return *own->second.receiving.begin();
  if (other != ranked_.end() && other->first > newcomers) return other->second;
  return std::nullopt;
}

ConnectionTable::Id ConnectionTable::open(const std::string& peer, Clock::time_point now) {
  const Id id = next_++;
  records_.emplace(id, Record{.peer = peer, .phase = Phase::kReceiving, .since = now, .lastMoved = now});
  Peer& owner = byPeer_[peer];
  unrank(owner);
  ++owner.connections;
  owner.receiving.insert(id);
  rank(owner);
  return id;
}

void ConnectionTable::close(Id id) {
  const auto found = records_.find(id);
  // An id that is unknown or already closed is ignored.
  if (found == records_.end()) return;
  unlistHolding(id, found->second);
  heldBytes_ -= found->second.heldBytes;
  const auto peer = byPeer_.find(found->second.peer);
  unrank(peer->second);
  --peer->second.connections;
  peer->second.receiving.erase(id);
  rank(peer->second);
  if (peer->second.connections == 0) byPeer_.erase(peer);
  records_.erase(found);
}

// The sort key for shedding, lowest first: those that moved once in this phase, then those that
// moved more often, each by the oldest move; then those that never moved, largest first, as -900
// sorts before -100; last those still receiving. The id breaks ties and lets overBudget recover
// the connection.
ConnectionTable::Standing ConnectionTable::standing(Id id, const Record& record) {
  if (record.phase == Phase::kReceiving) return {3, record.lastMoved.time_since_epoch().count(), id};
  if (record.moves == 0) return {2, -static_cast<int64_t>(record.heldBytes), id};
  return {record.moves == 1 ? 0 : 1, record.lastMoved.time_since_epoch().count(), id};
}

void ConnectionTable::unlistHolding(Id id, const Record& record) {
  // Not every record is listed, so the sum falls only if an entry was really removed.
  if (holding_.erase(standing(id, record)) > 0) sheddableBytes_ -= record.heldBytes;
}

void ConnectionTable::listHolding(Id id, const Record& record) {
  if (!mayGoForBytes(record) || record.heldBytes == 0) return;
  holding_.insert(standing(id, record));
  sheddableBytes_ += record.heldBytes;
}

void ConnectionTable::enter(Id id, Phase phase, Clock::time_point now) {
  Record& record = records_.at(id);
  unlistHolding(id, record);
  // Only a change into or out of kReceiving alters the peer's set, and with it the rank.
  if ((record.phase == Phase::kReceiving) != (phase == Phase::kReceiving)) {
    Peer& owner = byPeer_.at(record.peer);
    unrank(owner);
    if (phase == Phase::kReceiving) {
      owner.receiving.insert(id);
    } else {
      owner.receiving.erase(id);
    }
    rank(owner);
  }
  record.phase = phase;
  record.since = now;
  record.lastMoved = now;
  record.moves = 0;
  listHolding(id, record);
}

void ConnectionTable::moved(Id id, uint64_t bytes, Clock::time_point now) {
  Record& record = records_.at(id);
  unlistHolding(id, record);
  record.lastMoved = now;
  ++record.moves;
  listHolding(id, record);
  // Needs no relisting, as earned changes only since, which is not part of the standing.
  earned(id, bytes, now);
}

void ConnectionTable::earned(Id id, uint64_t bytes, Clock::time_point now) {
  Record& record = records_.at(id);
  // Each byte earns time at the least rate. While a request arrives, none beyond now; the bytes of an
  // answer are what the peer's kernel has acknowledged, and a reader's kernel may tell of its reading
  // only once it has read all of what it holds, so those may earn up to kAnswerAhead.
  const auto earning = static_cast<int64_t>(std::min(bytes, kMostEarned));
  const Clock::time_point most = now + (record.phase == Phase::kSending ? kAnswerAhead : Clock::duration{});
  // kPaceBytes bytes move since forward by one kPaceTime, half as many by half. Multiplying first
  // keeps small counts from rounding to nothing, and the cap on bytes bounds the product.
  record.since = std::min(record.since + kPaceTime * earning / static_cast<int64_t>(kPaceBytes), most);
}

void ConnectionTable::hold(Id id, uint64_t bytes) {
  Record& record = records_.at(id);
  unlistHolding(id, record);
  // bytes is the new total for this connection, not an addition: with 500 held in all, going from
  // 200 to 50 leaves 350.
  heldBytes_ = heldBytes_ - record.heldBytes + bytes;
  record.heldBytes = bytes;
  listHolding(id, record);
}

std::vector<ConnectionTable::Id> ConnectionTable::late(Clock::time_point now) const {
  std::vector<Id> found;
  for (const auto& [id, record] : records_) {
    // A connection being served is never late; a closing one has its own limit, and the others
    // fall behind once since lies more than kPaceTime back.
    const bool behind = record.phase == Phase::kClosing   ? now - record.since > kClosingTime
                        : record.phase == Phase::kServing ? false
                                                          : now - record.since > kPaceTime;
    if (behind) found.push_back(id);
  }
  return found;
}

std::vector<ConnectionTable::Id> ConnectionTable::overBudget() const {
  std::vector<Id> found;
  // Works on a copy of the sum, so nothing changes until the caller acts. With a limit of 100 and
  // 150 held, entries of 30 and 40 bring it to 80, and two ids are returned.
  uint64_t held = heldBytes_;
  for (auto next = holding_.begin(); held > maxHeldBytes_ && next != holding_.end(); ++next) {
    const Id id = std::get<2>(*next);
    found.push_back(id);
    held -= records_.at(id).heldBytes;
  }
  return found;
}

}  // namespace vigil::cloud
