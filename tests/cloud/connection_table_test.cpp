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

// Sends `total` bytes at `bytesPerSecond` in pieces of `piece` bytes, after `wait` of silence;
// whether the table finds it late at any moment on the way, or a while after a receiver ends.
bool cutOnTheWay(Phase phase, milliseconds wait, uint64_t bytesPerSecond, uint64_t total, uint64_t piece = 100) {
  ConnectionTable table(8, 1 << 20);
  const ConnectionTable::Id id = table.open("192.0.2.1", kStart);
  table.enter(id, phase, kStart);
  Clock::time_point now = kStart + wait;
  if (!table.late(now).empty()) return true;
  for (uint64_t sent = 0; sent < total; sent += piece) {
    now += milliseconds(1000 * piece / bytesPerSecond);
    if (!table.late(now).empty()) return true;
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
    bool cut;
  } cases[] = {
      {"a request a second late, as over a long round trip", Phase::kReceiving, milliseconds(1000), 300, 300, false},
      {"a save of 15 KB at 2 KB/s", Phase::kReceiving, milliseconds(300), 2000, 15'000, false},
      {"the largest body at 2 KB/s", Phase::kReceiving, milliseconds(0), 2000, 524'288, false},
      {"an upload at 20 KB/s", Phase::kReceiving, milliseconds(0), 20'000, 524'288, false},
      {"a reader that takes 880 KB at 2 KB/s", Phase::kSending, milliseconds(0), 2000, 880'000, false},
      {"a trickle of 3 bytes a second", Phase::kReceiving, milliseconds(0), 3, 8000, true},
      {"a body at 500 bytes a second", Phase::kReceiving, milliseconds(0), 500, 100'000, true},
      {"a reader that stopped", Phase::kSending, milliseconds(10'001), 1, 1, true},
  };
  for (const auto& [link, phase, wait, rate, total, cut] : cases) {
    EXPECT_EQ(cutOnTheWay(phase, wait, rate, total), cut) << link;
  }
}

TEST(ConnectionTable, WhatTheKernelTakesAtOnceIsNoCreditForLater) {
  ConnectionTable table(8, 1 << 20);
  const ConnectionTable::Id reader = table.open("192.0.2.1", kStart);
  table.enter(reader, Phase::kSending, kStart);
  table.moved(reader, 300'000, kStart);  // Into the socket's buffers, and then no more.
  EXPECT_THAT(table.late(kStart + milliseconds(9'999)), IsEmpty());
  EXPECT_THAT(table.late(kStart + milliseconds(10'001)), ElementsAre(reader));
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

TEST(ConnectionTable, WhenFullThePeerThatHoldsTheMostLosesItsOwnOldest) {
  ConnectionTable table(6, 1 << 20);
  Clock::time_point now = kStart;
  const auto open = [&](const char* peer) { return table.open(peer, now += milliseconds(1)); };
  const ConnectionTable::Id ann = open("192.0.2.1");
  const ConnectionTable::Id firstOfMany = open("192.0.2.2");
  const ConnectionTable::Id secondOfMany = open("192.0.2.2");
  open("192.0.2.2");
  const ConnectionTable::Id bob = open("192.0.2.3");
  open("192.0.2.3");
  ASSERT_TRUE(table.full());

  EXPECT_EQ(table.roomFor("192.0.2.9"), firstOfMany);
  EXPECT_EQ(table.roomFor("192.0.2.3"), firstOfMany) << "three against three, and its oldest is older";
  table.enter(firstOfMany, Phase::kServing, now);
  EXPECT_EQ(table.roomFor("192.0.2.9"), secondOfMany) << "one being answered stays";
  EXPECT_EQ(table.roomFor("192.0.2.1"), secondOfMany);

  ConnectionTable singles(3, 1 << 20);
  const ConnectionTable::Id oldest = singles.open("192.0.2.1", kStart);
  singles.open("192.0.2.2", kStart);
  singles.open("192.0.2.3", kStart);
  EXPECT_EQ(singles.roomFor("192.0.2.4"), oldest) << "of peers that hold one each, the oldest";
  EXPECT_NE(table.roomFor("192.0.2.1"), ann);
  EXPECT_NE(table.roomFor("192.0.2.1"), bob);
}

TEST(ConnectionTable, PastTheBudgetTheOneThatHoldsTheMostGoesFirst) {
  ConnectionTable table(8, 1000);
  const ConnectionTable::Id small = table.open("192.0.2.1", kStart);
  const ConnectionTable::Id large = table.open("192.0.2.2", kStart);
  const ConnectionTable::Id alsoLarge = table.open("192.0.2.3", kStart);
  const ConnectionTable::Id served = table.open("192.0.2.4", kStart);
  table.enter(served, Phase::kServing, kStart);
  table.hold(served, 2000);
  table.hold(small, 100);
  table.hold(alsoLarge, 600);
  table.hold(large, 600);
  EXPECT_EQ(table.heldBytes(), 3300u);
  EXPECT_THAT(table.overBudget(), ElementsAre(large, alsoLarge, small)) << "the oldest of two that hold as much";

  table.close(large);
  table.hold(alsoLarge, 500);
  EXPECT_EQ(table.heldBytes(), 2600u);
  table.close(served);
  EXPECT_THAT(table.overBudget(), IsEmpty());
}

}  // namespace
}  // namespace vigil::cloud
