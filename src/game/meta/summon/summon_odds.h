#pragma once

#include <array>

namespace vigil {

inline constexpr int kTopSummonTier = 10;
inline constexpr int kSummonRollMax = 20000;

// The highest roll of each tier from 10 down to 2.
using TierThresholds = std::array<int, kTopSummonTier - 1>;
inline constexpr TierThresholds kCardGrades{40, 90, 290, 700, 2000, 4000, 9000, 15000, 17000};
inline constexpr TierThresholds kShopGrades{50, 100, 300, 700, 1800, 3000, 10000, 14000, 17000};

// The summon tier, 1 to 10, that a roll from 1 to kSummonRollMax stands for. Low rolls are the rare tiers.
constexpr int summonTierOfRoll(int roll, const TierThresholds& thresholds = kCardGrades) {
  int tier = kTopSummonTier;
  for (const int threshold : thresholds) {
    if (roll <= threshold) break;
    --tier;
  }
  return tier;
}

}  // namespace vigil
