/*
 * Checks two formulas against fixed tables without booting a game.
 */
#include <gtest/gtest.h>

#include "game/meta/shop/shop_formulas.h"
#include "game/meta/summon/summon_odds.h"

namespace vigil {
namespace {

TEST(SummonOdds, EachTierHasItsShareOfTheRolls) {
  std::array<int, kTopSummonTier + 1> rolls{};
  // Each roll is tried once, so the counts are exact: they add up to 20000, none of them in tier
  // 0.
  for (int roll = 1; roll <= kSummonRollMax; ++roll) ++rolls.at(size_t(summonTierOfRoll(roll)));
  EXPECT_EQ(rolls, (std::array{0, 3000, 2000, 6000, 5000, 2000, 1300, 410, 200, 50, 40}));
}

// This hero earns 4.5 gold a second: 1201 s give 5404.5, cut to 5404. Pay stops growing at 28800
// s, and huge standings stop at kLargestInt.
TEST(WelcomeBackGold, PaysFromTwentyMinutesToEightHours) {
  const struct {
    int secondsAway;
    Standing hero;
    int gold;
  } cases[] = {
      {-5000, {10, 5, 1}, 0},      {1200, {10, 5, 1}, 0},       {1201, {10, 5, 1}, 5404},
      {28800, {10, 5, 1}, 129600}, {36000, {10, 5, 1}, 129600}, {28800, {kLargestInt, kLargestInt, 9}, kLargestInt},
  };
  for (const auto& each : cases) EXPECT_EQ(welcomeBackGold(each.secondsAway, each.hero), each.gold) << each.secondsAway;
}

}  // namespace
}  // namespace vigil
