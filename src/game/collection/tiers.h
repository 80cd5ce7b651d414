// The one table of unit tiers, E (1) to G (7), and of gem grades, 1 to 6: their letters, colours and chances.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace vigil {

class Random;

inline constexpr int kLowestTier = 1;
inline constexpr int kTopTier = 7;
inline constexpr int kGemKinds = 6;
inline constexpr int kTopGemGrade = 6;

// "E" for whatever is no tier.
std::string GradeText(int tier);
// Transparent black for whatever is no tier.
Color RarityColor(int tier);

// Tiers and Extra Stats are read off a draw up to kLargestUnitDraw, gem grades off one from 1 to kLargestGemDraw.
inline constexpr int kLargestUnitDraw = 20000;
inline constexpr int kLargestGemDraw = 5000;
int tierForDraw(int draw);
int extraStatForDraw(int draw);
int gemGradeForDraw(int draw);

// One Extra Stats digit, 0 to 4.
int RandomPlusAbility(Random& random);
// A freshly rolled tier, one higher while the Tier Bonus runs.
int withTierBonus(int tier, bool bonusRuns);

}  // namespace vigil
