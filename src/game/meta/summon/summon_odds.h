#pragma once

#include <array>

namespace vigil {

inline constexpr int kTopSummonTier = 10;
inline constexpr int kSummonRollMax = 20000;

// The summon tier, 1 to 10, that a roll from 1 to kSummonRollMax stands for. Low rolls are the rare tiers.
constexpr int summonTierOfRoll(int roll) {
  int tier = kTopSummonTier;
  for (const int threshold : std::array{40, 90, 290, 700, 2000, 4000, 9000, 15000, 17000}) {
    if (roll <= threshold) break;
    --tier;
  }
  return tier;
}

}  // namespace vigil
