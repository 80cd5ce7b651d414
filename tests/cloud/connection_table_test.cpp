// The rules for which connections go, on a clock of the test's own.
#include "cloud/connection_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vigil::cloud {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Clock = ConnectionTable::Clock;
using Phase = ConnectionTable::Phase;
using std::chrono::milliseconds;

const Clock::time_point kStart{std::chrono::hours(1)};

// After `wait` of silence, moves `first` bytes at once, as the kernel takes what its buffers hold,
// and then `total` bytes at `bytesPerSecond` in pieces of `piece` bytes; whether the table finds it
// late at any moment on the way.
bool cutOnTheWay(Phase phase, milliseconds wait, uint64_t bytesPerSecond, uint64_t total, uint64_t piece,
                 uint64_t first) {
  ConnectionTable table(8, 1 << 20);
  const ConnectionTable::Id id = table.open("192.0.2.1", kStart);
  table.enter(id, phase, kStart);
  Clock::time_point now = kStart + wait;
  if (!table.late(now).empty()) return true;
  if (first > 0) table.moved(id, first, now);
  for (uint64_t sent = 0; sent < total; sent += piece) {
    for (const Clock::time_point next = now + milliseconds(1000 * piece / bytesPerSecond); now < next;) {
      now = std::min(next, now + milliseconds(250));
      if (!table.late(now).empty()) return true;
    }
    table.moved(id, piece, now);
  }
  return false;
}

TEST(ConnectionTable, APaceOfItsOwnKeepsASlowButSteadyLinkAndCutsATrickle) {
  const struct {
    const char* link;
    Phase phase;
    milliseconds wait;
    uint64_t bytesPerSecond;
    uint64_t total;
    uint64_t piece = 100;
    uint64_t first = 0;
    bool cut;
  } cases[] = {
      {"a request a second late, as over a long round trip", Phase::kReceiving, milliseconds(1000), 300, 300},
      {"a save of 15 KB at 2 KB/s", Phase::kReceiving, milliseconds(300), 2000, 15'000},
      {"the largest body at 2 KB/s", Phase::kReceiving, milliseconds(0), 2000, 524'288},
      {"an upload at 20 KB/s", Phase::kReceiving, milliseconds(0), 20'000, 524'288},
      {"a reader that takes 880 KB at 2 KB/s", Phase::kSending, milliseconds(0), 2000, 880'000},
      {"a reader at 2 KB/s whose window of 16 KiB opens 8 KiB at a time", Phase::kSending, milliseconds(0), 2000,
       880'000, 8192, 28'000},
      // A kernel frees what it received, and opens its window, only once its reader has read all of
      // one piece of it; on loopback that is the whole of a usual receive buffer.
      {"a reader at 5 KB/s whose kernel tells of its reading 128 KB at a time", Phase::kSending, milliseconds(0), 5000,
       880'000, 128'000, 128'000},
      {"a reader at 2 KB/s whose kernel tells of its reading 128 KB at a time", Phase::kSending, milliseconds(0), 2000,
       880'000, 128'000, 128'000},
      {"a reader at 500 bytes a second, 128 KB at a time", Phase::kSending, milliseconds(0), 500, 880'000, 128'000,
       128'000, true},
      {"a trickle of 3 bytes a second", Phase::kReceiving, milliseconds(0), 3, 8000, 100, 0, true},
      {"a body at 500 bytes a second", Phase::kReceiving, milliseconds(0), 500, 100'000, 100, 0, true},
      {"a reader at 500 bytes a second, 8 KiB at a time", Phase::kSending, milliseconds(0), 500, 100'000, 8192, 28'000,
       true},
      {"a reader that stopped", Phase::kSending, milliseconds(10'001), 1, 1, 100, 0, true},
  };
  for (const auto& [link, phase, wait, rate, total, piece, first, cut] : cases) {
    EXPECT_EQ(cutOnTheWay(phase, wait, rate, total, piece, first), cut) << link;
  }
}

// What a peer's kernel took is all that the server hears of a reader for a while, but it buys no
// more than a minute; a request that stops has nothing of the kind.
TEST(ConnectionTable, WhatAPeerTookEarnsAMinuteAtMostAndAStoppedRequestNothing) {
  ConnectionTable table(8, 1 << 20);
  const auto stopped = [&](Phase phase, uint64_t bytes) {
    const ConnectionTable::Id id = table.open("192.0.2.1", kStart);
    table.enter(id, phase, kStart);
    table.moved(id, bytes, kStart);
    return id;
  };
  const ConnectionTable::Id request = stopped(Phase::kReceiving, 60'000);
  const ConnectionTable::Id smallWindow = stopped(Phase::kSending, 20'480);
  const ConnectionTable::Id largeWindow = stopped(Phase::kSending, 300'000);
  EXPECT_THAT(table.late(kStart + milliseconds(9'999)), IsEmpty());
  EXPECT_THAT(table.late(kStart + milliseconds(10'001)), ElementsAre(request));
  EXPECT_THAT(table.late(kStart + milliseconds(30'001)), ElementsAre(request, smallWindow));
  EXPECT_THAT(table.late(kStart + milliseconds(69'999)), ElementsAre(request, smallWindow));
  EXPECT_THAT(table.late(kStart + milliseconds(70'001)), ElementsAre(request, smallWindow, largeWindow));
}

TEST(ConnectionTable, OneBeingAnsweredNeverGoesAndOneAnsweredHasASecondToClose) {
  ConnectionTable table(1, 10);
  const ConnectionTable::Id served = table.open("192.0.2.1", kStart);
  table.enter(served, Phase::kServing, kStart);
  table.hold(served, 1000);
  EXPECT_THAT(table.late(kStart + std::chrono::hours(1)), IsEmpty());
  EXPECT_THAT(table.overBudget(), IsEmpty());
  EXPECT_EQ(table.roomFor("192.0.2.1"), std::nullopt) << "the newcomer is told to try again later";

  table.enter(served, Phase::kClosing, kStart);
  table.hold(served, 0);
  EXPECT_THAT(table.late(kStart + milliseconds(999)), IsEmpty());
  EXPECT_THAT(table.late(kStart + milliseconds(1001)), ElementsAre(served));
}

// A full table of six: ann holds one, many three and bob two, opened in that order. Which of them
// makes room for a newcomer, and when the newcomer is turned away (none).
TEST(ConnectionTable, WhenFullThePeerThatHoldsMoreThanTheNewcomerLosesItsOldestNotYetArrived) {
  enum Who { kAnn, kFirstOfMany, kSecondOfMany, kThirdOfMany, kBob, kBobsSecond, kNone };
  const struct {
    const char* what;
    const char* newcomer;
    std::vector<Who> arrived;  // Their requests have arrived whole.
    Who goes;
  } cases[] = {
      {"a stranger: the peer that holds the most", "192.0.2.9", {}, kFirstOfMany},
      {"one being answered stays", "192.0.2.9", {kFirstOfMany}, kSecondOfMany},
      {"those answered stay too", "192.0.2.9", {kFirstOfMany, kSecondOfMany, kThirdOfMany}, kBob},
      {"bob, three against three: a tie turns the newcomer away", "192.0.2.3", {}, kNone},
      {"many, four against two: its own oldest", "192.0.2.2", {}, kFirstOfMany},
      {"ann, two against three", "192.0.2.1", {}, kFirstOfMany},
      {"ann, when many has nothing that may go: two against two",
       "192.0.2.1",
       {kFirstOfMany, kSecondOfMany, kThirdOfMany},
       kNone},
      {"bob, when many has nothing that may go: its own",
       "192.0.2.3",
       {kFirstOfMany, kSecondOfMany, kThirdOfMany},
       kBob},
      {"bob, with nothing of its own that may go: three against three", "192.0.2.3", {kBob, kBobsSecond}, kNone},
      {"a stranger, when every request has arrived",
       "192.0.2.9",
       {kAnn, kFirstOfMany, kSecondOfMany, kThirdOfMany, kBob, kBobsSecond},
       kNone},
  };
  for (const auto& [what, newcomer, arrived, goes] : cases) {
    ConnectionTable table(6, 1 << 20);
    Clock::time_point now = kStart;
    std::vector<ConnectionTable::Id> ids;
    for (const char* peer : {"192.0.2.1", "192.0.2.2", "192.0.2.2", "192.0.2.2", "192.0.2.3", "192.0.2.3"}) {
      ids.push_back(table.open(peer, now += milliseconds(1)));
    }
    ASSERT_TRUE(table.full());
    // Answered, being answered, or with its answer on the way: none of them makes room.
    for (const Who who : arrived) table.enter(ids[who], Phase::kServing, now);
    for (const Who who : arrived) {
      if (who % 3 != 0) table.enter(ids[who], who % 3 == 1 ? Phase::kSending : Phase::kClosing, now);
    }
    EXPECT_EQ(table.roomFor(newcomer), goes == kNone ? std::nullopt : std::optional(ids[goes])) << what;
  }

  ConnectionTable singles(3, 1 << 20);
  singles.open("192.0.2.1", kStart);
  singles.open("192.0.2.2", kStart);
  singles.open("192.0.2.3", kStart);
  EXPECT_EQ(singles.roomFor("192.0.2.4"), std::nullopt) << "a tie of one each, whatever their age";
  singles.close(1);
  EXPECT_EQ(singles.roomFor("192.0.2.2"), 2u) << "two against one: its own";
}

// Readers that stopped once the kernel took what it could hold, beside one that reads and answers that have only
// begun; a player who reads, however large its answer, stays.
TEST(ConnectionTable, PastTheBudgetThoseThatStoppedReadingGoFirst) {
  ConnectionTable table(8, 1000);
  Clock::time_point now = kStart;
  const auto sending = [&](const char* peer, uint64_t bytes, int moves) {
    const ConnectionTable::Id id = table.open(peer, now);
    table.enter(id, Phase::kSending, now += milliseconds(10));
    for (int i = 0; i < moves; ++i) table.moved(id, 100, now += milliseconds(10));
    table.hold(id, bytes);
    return id;
  };
  const ConnectionTable::Id reader = sending("192.0.2.1", 900, 2);
  const ConnectionTable::Id stalled = sending("192.0.2.2", 300, 1);
  const ConnectionTable::Id alsoStalled = sending("192.0.2.3", 300, 1);
  const ConnectionTable::Id begun = sending("192.0.2.4", 200, 0);
  const ConnectionTable::Id largerBegun = sending("192.0.2.5", 800, 0);
  const ConnectionTable::Id arriving = table.open("192.0.2.7", now);
  table.moved(arriving, 100, now);
  table.hold(arriving, 100);
  const ConnectionTable::Id served = table.open("192.0.2.6", now);
  table.enter(served, Phase::kServing, now);
  table.hold(served, 2000);
  EXPECT_EQ(table.heldBytes(), 4600u);
  EXPECT_EQ(table.sheddableBytes(), 2600u);
  EXPECT_THAT(table.overBudget(), ElementsAre(stalled, alsoStalled, reader, largerBegun, begun, arriving))
      << "those being answered are not counted on, and a request that has just arrived goes last";
  table.close(arriving);

  table.close(served);
  EXPECT_THAT(table.overBudget(), ElementsAre(stalled, alsoStalled, reader));
  table.moved(stalled, 100, now += milliseconds(10));
  EXPECT_THAT(table.overBudget(), ElementsAre(alsoStalled, reader, stalled)) << "it reads again";
  table.hold(reader, 0);
  table.hold(largerBegun, 0);
  EXPECT_THAT(table.overBudget(), IsEmpty());
}

}  // namespace
}  // namespace vigil::cloud
