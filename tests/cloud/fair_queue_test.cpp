#include "cloud/fair_queue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vigil::cloud {
namespace {

using testing::ElementsAre;

std::vector<std::string> drain(FairQueue<std::string>& queue) {
  std::vector<std::string> order;
  while (std::optional<std::string> job = queue.pop()) order.push_back(*job);
  return order;
}

TEST(FairQueue, PeersTakeTurnsAndEachWaitsBehindItsOwn) {
  FairQueue<std::string> queue(4, 100);
  for (const char* job : {"a1", "a2", "a3", "b1", "c1", "c2"}) queue.push(std::string(1, job[0]), job);
  EXPECT_EQ(queue.pop(), "a1");
  queue.push("d", "d1");
  EXPECT_THAT(drain(queue), ElementsAre("b1", "c1", "a2", "d1", "c2", "a3"));
  EXPECT_EQ(queue.size(), 0u);
}

TEST(FairQueue, WhatWaitsIsBoundedForEachPeerAndInAll) {
  FairQueue<std::string> queue(2, 4);
  EXPECT_EQ(queue.push("a", "a1"), std::nullopt);
  EXPECT_EQ(queue.push("a", "a2"), std::nullopt);
  EXPECT_EQ(queue.push("a", "a3"), "a3") << "its share";
  EXPECT_EQ(queue.push("b", "b1"), std::nullopt);
  EXPECT_EQ(queue.push("c", "c1"), std::nullopt);
  EXPECT_EQ(queue.push("d", "d1"), "a2") << "the newest of the peer that sent the most makes room";
  EXPECT_EQ(queue.push("e", "e1"), "a1") << "it sent two, as much as a newcomer would twice over";
  EXPECT_EQ(queue.push("f", "f1"), "f1") << "each has sent one, and so would it";
  EXPECT_EQ(queue.push("b", "b2"), "b2");
  EXPECT_THAT(drain(queue), ElementsAre("b1", "c1", "d1", "e1"));
  EXPECT_EQ(queue.push("a", "a4"), std::nullopt) << "a peer that waits no longer starts afresh";
  EXPECT_THAT(drain(queue), ElementsAre("a4"));
}

}  // namespace
}  // namespace vigil::cloud
