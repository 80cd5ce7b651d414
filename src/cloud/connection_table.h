// What the server knows of its connections, and the rules for which of them go: one that falls
// behind the least rate at which it must move its bytes, one that makes room when the server is
// full, and the one that has moved nothing for longest when all of them together hold too many
// bytes. It keeps no sockets and reads no clock, so that the rules can be shown on a clock of the
// caller's own.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace vigil::cloud {

class ConnectionTable {
 public:
  using Clock = std::chrono::steady_clock;
  using Id = uint64_t;

  enum class Phase : uint8_t {
    kReceiving,  // Its request has not arrived whole; it may go to make room or for the budget.
    kServing,    // Its request has arrived whole and is being answered; it stays.
    kSending,    // Its answer is on its way to the peer; it may go for the budget.
    kClosing,    // All of its answer has been sent, and it waits briefly for the peer to close.
  };

  // In each phase a connection must end the phase, or move so many bytes, within a few seconds, and
  // keep to that rate: each byte that it moves earns the time that the rate gives it, up to now, so
  // that a slow but steady link keeps its pace and a trickle falls behind. An answer's bytes may earn
  // up to kAnswerAhead more: its peer's kernel holds what it has taken and frees it, and opens its
  // window, only once its reader has read much or all of it, so that a reader at a few KB/s shows
  // nothing for longer than kPaceTime. One that stops goes within kPaceTime and what it had earned.
  static constexpr Clock::duration kPaceTime = std::chrono::seconds(10);
  static constexpr uint64_t kPaceBytes = 10 * 1024;
  static constexpr Clock::duration kAnswerAhead = std::chrono::seconds(60);
  static constexpr uint64_t kMostEarned = 8 * kPaceBytes;  // Enough for kPaceTime + kAnswerAhead.
  static constexpr Clock::duration kClosingTime = std::chrono::seconds(1);

  ConnectionTable(size_t maxConnections, uint64_t maxHeldBytes);

  bool full() const { return records_.size() >= maxConnections_; }
  size_t size() const { return records_.size(); }
  uint64_t heldBytes() const { return heldBytes_; }
  // Of those, what the connections that may go for the budget hold.
  uint64_t sheddableBytes() const { return sheddableBytes_; }

  // The connection that goes to make room for a newcomer from `peer`: the oldest whose request is
  // still arriving, of the peer that holds the most connections, the newcomer counted; of other
  // peers that hold as many, the one whose connection is oldest. None when no other peer holds more
  // than the newcomer's would, or when the newcomer's peer would hold the most but has nothing that
  // may go: then the newcomer is the one turned away. One whose request has arrived is answered.
  std::optional<Id> roomFor(const std::string& peer) const;

  Id open(const std::string& peer, Clock::time_point now);
  void close(Id id);

  Phase phase(Id id) const { return records_.at(id).phase; }
  // Begins a phase, whose progress is counted anew.
  void enter(Id id, Phase phase, Clock::time_point now);
  // Counts bytes that it moved in its phase, for the pace and for overBudget().
  void moved(Id id, uint64_t bytes, Clock::time_point now);
  // Counts them for the pace alone: what the peer of an answer has acknowledged, while the writes
  // count for overBudget().
  void earned(Id id, uint64_t bytes, Clock::time_point now);
  // The bytes of its request and answer that the server holds for it now.
  void hold(Id id, uint64_t bytes);
  uint64_t heldBytes(Id id) const { return records_.at(id).heldBytes; }

  // Those that have fallen behind their phase's pace.
  std::vector<Id> late(Clock::time_point now) const;
  // Those that go so that the rest hold no more than the budget, so that a peer that does not read
  // loses its answer before one that reads, however large: first those that moved bytes once in
  // their phase, what the kernel took at once, and no more; then those that moved more; each the
  // longest idle first. Then those that have moved nothing yet, and had no chance to show whether
  // their peers read, the largest first. Last the requests that are arriving, which their peers are
  // sending and the pace holds them to, the longest idle first: a request that has just arrived does
  // not go for a stalled reader's answer. Those being answered are not counted on.
  std::vector<Id> overBudget() const;

 private:
  struct Record {
    std::string peer;
    Phase phase = Phase::kReceiving;
    Clock::time_point since{};      // A pace time before it falls behind.
    Clock::time_point lastMoved{};  // When it last moved a byte, or began its phase.
    uint32_t moves = 0;             // How often it moved bytes in its phase.
    uint64_t heldBytes = 0;
  };
  struct Peer {
    size_t connections = 0;
    std::set<Id> receiving;  // Those whose requests are arriving, the oldest first.
  };
  // The peer that holds the most connections first, then the one whose connection that may make room
  // is oldest; only peers that have one.
  struct ByConnections {
    bool operator()(const std::pair<size_t, Id>& a, const std::pair<size_t, Id>& b) const {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    }
  };

  // Its place in the order of overBudget().
  using Standing = std::tuple<int, int64_t, Id>;

  static bool mayGoForBytes(const Record& record) { return record.phase != Phase::kServing; }
  static Standing standing(Id id, const Record& record);
  void unlistHolding(Id id, const Record& record);
  void listHolding(Id id, const Record& record);
  // Around any change to what a peer holds, so that its place in ranked_ follows.
  void unrank(const Peer& peer);
  void rank(const Peer& peer);

  size_t maxConnections_;
  uint64_t maxHeldBytes_;
  Id next_ = 1;
  std::map<Id, Record> records_;  // In the order that they opened.
  std::unordered_map<std::string, Peer> byPeer_;
  std::set<std::pair<size_t, Id>, ByConnections> ranked_;  // Peers by what they hold.
  std::set<Standing> holding_;                             // Those that may go and hold bytes.
  uint64_t heldBytes_ = 0;
  uint64_t sheddableBytes_ = 0;
};

}  // namespace vigil::cloud
