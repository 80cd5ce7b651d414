// What the server knows of its connections, and the rules for which of them go: one that falls
// behind the least rate at which it must move its bytes, one that makes room when the server is
// full, and one that holds the most bytes when all of them together hold too many. It keeps no
// sockets and reads no clock, so that the rules can be shown on a clock of the caller's own.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace vigil::cloud {

class ConnectionTable {
 public:
  using Clock = std::chrono::steady_clock;
  using Id = uint64_t;

  enum class Phase : uint8_t {
    kReceiving,  // Its request has not arrived whole; it may go.
    kServing,    // Its request has arrived whole and is being answered; it stays.
    kSending,    // Its answer is on its way to the peer; it may go.
    kClosing,    // All of its answer has been sent, and it waits briefly for the peer to close.
  };

  // In each phase a connection must end the phase, or move so many bytes, within a few seconds, and
  // then again within as many: a slow but steady link keeps its pace, a trickle falls behind. What
  // the kernel takes at once is no credit for the time after it.
  static constexpr Clock::duration kPaceTime = std::chrono::seconds(10);
  static constexpr uint64_t kPaceBytes = 10 * 1024;
  static constexpr Clock::duration kClosingTime = std::chrono::seconds(1);

  ConnectionTable(size_t maxConnections, uint64_t maxHeldBytes);

  bool full() const { return records_.size() >= maxConnections_; }
  size_t size() const { return records_.size(); }
  uint64_t heldBytes() const { return heldBytes_; }

  // The connection that goes to make room for a newcomer from `peer`: the oldest that may go of the
  // peer that holds the most, the newcomer counted; of peers that hold as many, the one whose
  // connection is oldest. None while every connection is being answered.
  std::optional<Id> roomFor(const std::string& peer) const;

  Id open(const std::string& peer, Clock::time_point now);
  void close(Id id);

  Phase phase(Id id) const { return records_.at(id).phase; }
  // Begins a phase, whose progress is counted anew.
  void enter(Id id, Phase phase, Clock::time_point now);
  // Counts bytes that it moved in its phase.
  void moved(Id id, uint64_t bytes, Clock::time_point now);
  // The bytes of its request and answer that the server holds for it now.
  void hold(Id id, uint64_t bytes);

  // Those that have fallen behind their phase's pace.
  std::vector<Id> late(Clock::time_point now) const;
  // Those that go so that the rest hold no more than the budget: the one that holds the most first,
  // and of those that hold as many the oldest. Only those that may go are counted on.
  std::vector<Id> overBudget() const;

 private:
  struct Record {
    std::string peer;
    Phase phase = Phase::kReceiving;
    Clock::time_point since{};  // When its phase began, or it last kept its pace.
    uint64_t movedBytes = 0;    // Since then.
    uint64_t heldBytes = 0;
  };
  // The biggest holder first, then the oldest.
  struct ByHolding {
    bool operator()(const std::pair<uint64_t, Id>& a, const std::pair<uint64_t, Id>& b) const {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    }
  };

  static bool mayGo(const Record& record) { return record.phase != Phase::kServing; }
  std::optional<Id> oldestThatMayGo(const std::set<Id>& ids) const;
  void unlistHolding(Id id, const Record& record);
  void listHolding(Id id, const Record& record);

  size_t maxConnections_;
  uint64_t maxHeldBytes_;
  Id next_ = 1;
  std::map<Id, Record> records_;  // In the order that they opened.
  std::unordered_map<std::string, std::set<Id>> byPeer_;
  std::set<std::pair<uint64_t, Id>, ByHolding> holding_;  // Those that may go and hold bytes.
  uint64_t heldBytes_ = 0;
};

}  // namespace vigil::cloud
