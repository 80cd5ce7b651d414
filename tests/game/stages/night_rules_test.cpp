/*
 * Checks the night arithmetic against tables of nights and expected values, without booting a
 * game. Rules that take a random draw are called a thousand times on one fixed seed, and the set
 * of values that came up is compared with what the rule may give.
 */
#include "game/stages/modes/night_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace vigil {
namespace {

template <class Draw>
std::set<int> outcomes(Draw draw) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(draw(random));
  return seen;
}

TEST(NightRules, AFailureGoesFiveBackButStaysInItsHundred) {
  // Night 203 less five would be 198, in the hundred before, so it stops at 201, the first night
  // of its own.
  for (const auto& [night, fallback] : {std::pair{1, 1}, {5, 1}, {7, 2}, {57, 52}, {100, 95}, {106, 101}, {203, 201}}) {
    EXPECT_EQ(night::afterFailure(night), fallback) << night;
  }
}

TEST(NightRules, TheMenuResumesTheBestHundredAndRestartsOthers) {
  const struct {
    int picked, current, best, start;
  } cases[] = {{150, 150, 150, 150}, {101, 150, 150, 150}, {101, 150, 250, 101},
               {101, 250, 250, 101}, {201, 150, 250, 250}, {1301, 1500, 1500, 1301}};
  for (const auto& c : cases)
    EXPECT_EQ(night::toStart(c.picked, c.current, c.best), c.start) << c.picked << " " << c.current;
}

TEST(NightRules, MapsFollowTheHundredAndAreDrawnBeyondTheLast) {
  Random random(1);
  for (const auto& [night, map] : {std::pair{1, 0}, {100, 0}, {101, 1}, {1200, 11}}) {
    EXPECT_EQ(night::mapOf(night, random), map) << night;
    EXPECT_EQ(night::dungeonMapOf(night, random), map + 1) << night;
  }
  const std::set<int> drawn = outcomes([](Random& dice) { return night::mapOf(1301, dice); });
  EXPECT_EQ(drawn, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_TRUE(night::endsMap(1300));
  EXPECT_FALSE(night::endsMap(1400));
}

TEST(NightRules, KindsJoinAsTheTensDigitRises) {
  // A boss wave counts one less, so -1 is night 100.
  for (const auto& [tens, kinds, previewed] :
       {std::tuple{-1, 1, 0}, {0, 1, 1}, {1, 2, 1}, {4, 3, 3}, {7, 5, 4}, {9, 5, 5}}) {
    const std::set<int> drawn = outcomes([digit = tens](Random& dice) { return night::drawKindIndex(digit, dice); });
    // Indices start at 0, so the largest one drawn plus one is the number of kinds: with tens
    // digit 4 the draws reach 2, which makes three.
    EXPECT_EQ(*drawn.rbegin() + 1, kinds) << tens;
    EXPECT_EQ(night::previewCount(tens), previewed) << tens;
  }
}

}  // namespace
}  // namespace vigil
