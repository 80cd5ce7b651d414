/*
 * Checks in what order waiting jobs run and which job is given up when there is no room. Jobs are
 * named by their peer's letter and a number, so an expected order reads at a glance. Costs are
 * charged after each pop, as they would be known only once a job has run, and they steer the later
 * turns.
 */
#include "cloud/fair_queue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace vigil::cloud {
namespace {

using testing::ElementsAre;
using Queue = FairQueue<std::string>;

// Runs what waits, charging each job's peer what its peer's jobs cost; the jobs in the order that they ran.
std::vector<std::string> run(Queue& queue, const std::map<std::string, uint64_t>& costs = {}) {
  std::vector<std::string> order;
  while (std::optional<Queue::Turn> turn = queue.pop()) {
    order.push_back(turn->job);
    const auto cost = costs.find(turn->peer);
    // A peer without a listed cost is charged 0, so it does not fall behind for having been
    // served.
    queue.charge(turn->peer, cost == costs.end() ? 0 : cost->second);
  }
  return order;
}

void push(Queue& queue, std::initializer_list<const char*> jobs) {
  // The job's first letter is its peer. What the queue gives back is ignored, so use this only
  // where there is room.
  for (const char* job : jobs) queue.push(std::string(1, job[0]), job);
}

TEST(FairQueue, PeersTakeTurnsAndEachWaitsBehindItsOwn) {
  Queue queue(4, 100);
  push(queue, {"a1", "a2", "a3", "b1", "c1", "c2"});
  EXPECT_EQ(queue.pop()->job, "a1");
  queue.push("d", "d1");
  EXPECT_THAT(run(queue), ElementsAre("b1", "c1", "d1", "a2", "c2", "a3")) << "d has had nothing yet";
  EXPECT_EQ(queue.size(), 0u);
}

// Readers that ask for 880 KB, have it thrown away and ask again, beside a player who asks for a little.
TEST(FairQueue, TurnsGoByWhatPeersCost) {
  const std::map<std::string, uint64_t> readers = {{"a", 880'000}, {"b", 880'000}, {"c", 880'000}};
  Queue queue(4, 100);
  push(queue, {"a1", "b1", "c1"});
  EXPECT_THAT(run(queue, readers), ElementsAre("a1", "b1", "c1"));
  push(queue, {"a2", "b2", "c2", "v1"});
  // The three readers stand at 880'000 each and v at nothing, so v1 goes first though it was
  // pushed last.
  EXPECT_THAT(run(queue, readers), ElementsAre("v1", "a2", "b2", "c2")) << "what was charged outlasts the wait";
  push(queue, {"a3", "v2", "v3", "b3", "v4"});
  // v's jobs cost nothing, so all three run before either reader gets a turn.
  EXPECT_THAT(run(queue, readers), ElementsAre("v2", "v3", "v4", "a3", "b3"));

  const std::map<std::string, uint64_t> alike = {{"x", 5000}, {"y", 5000}};
  push(queue, {"x1", "x2", "x3", "y1", "y2", "y3"});
  EXPECT_THAT(run(queue, alike), ElementsAre("x1", "y1", "x2", "y2", "x3", "y3")) << "those that cost alike alternate";

  push(queue, {"z1", "z2", "z3", "z4", "z5"});
  // Five jobs charge z 4'500'000 in all, against the 2'640'000 charged to a for its three.
  run(queue, {{"z", 900'000}});
  push(queue, {"a4", "z6"});
  EXPECT_THAT(run(queue), ElementsAre("a4", "z6")) << "once the others have been served as much, it is let off";
}

TEST(FairQueue, WhatWaitsIsBoundedForEachPeerAndInAll) {
  // At most two jobs wait for one peer and four in all. A push returns the job that lost its
  // place, which may be the one just pushed, or none if there was room.
  Queue queue(2, 4);
  EXPECT_EQ(queue.push("a", "a1"), std::nullopt);
  EXPECT_EQ(queue.push("a", "a2"), std::nullopt);
  EXPECT_EQ(queue.push("a", "a3"), "a3") << "its share";
  EXPECT_EQ(queue.push("b", "b1"), std::nullopt);
  EXPECT_EQ(queue.push("c", "c1"), std::nullopt);
  EXPECT_EQ(queue.push("d", "d1"), "a2") << "the newest of the peer that sent the most makes room";
  // Of a's jobs only a1 still waits here, level with the others, so what counts is what a peer has
  // sent and not what it has left in the queue.
  EXPECT_EQ(queue.push("e", "e1"), "a1") << "it sent two, as much as a newcomer would twice over";
  EXPECT_EQ(queue.push("f", "f1"), "f1") << "each has sent one, and so would it";
  EXPECT_EQ(queue.push("b", "b2"), "b2");
  EXPECT_THAT(run(queue), ElementsAre("b1", "c1", "d1", "e1"));
  EXPECT_EQ(queue.push("a", "a4"), std::nullopt) << "a peer that waits no longer starts afresh";
  EXPECT_THAT(run(queue), ElementsAre("a4"));

  Queue charged(2, 4);
  // Each charge comes from a new peer, 100 more than are remembered.
  for (int i = 0; i < int{Queue::kPeersRemembered} + 100; ++i) charged.charge(std::to_string(i), 1000);
  EXPECT_EQ(charged.peersHeld(), Queue::kPeersRemembered) << "what it remembers of costs has a bound";
}

}  // namespace
}  // namespace vigil::cloud
