/*
 * Turns tiers into letters and colours, and random draws into tiers, Extra Stats digits and gem
 * grades. Each sort of draw has its own falling list of thresholds. The result grows with the
 * number of thresholds that the draw does not exceed, so the lowest draws give the best results.
 */
#include "game/collection/tiers.h"

#include <array>
#include <span>

#include "engine/core/random.h"

namespace vigil {
namespace {

constexpr std::string_view kLetters = "EDCBASG";
constexpr std::array<Color, kTopTier> kColors{
    {{255, 255, 255}, {142, 203, 46}, {248, 214, 92}, {61, 120, 230}, {110, 97, 229}, {255, 119, 66}, {200, 31, 61}}};

// A draw that is at most a threshold reaches that step above the lowest.
constexpr std::array kTierThresholds{5000, 2000, 1000, 200, 10, 1};
constexpr std::array kExtraStatThresholds{5000, 2000, 1000, 200};
constexpr std::array kGemThresholds{1000, 200, 50, 5, 1};

// A unit draw of 150 is within 5000, 2000, 1000 and 200, so its four steps make tier 5; 5001 is
// within none and stays at tier 1.
int stepsReached(std::span<const int> thresholds, int draw) {
  return int(std::ranges::count_if(thresholds, [draw](int threshold) { return draw <= threshold; }));
}

bool isTier(int tier) { return tier >= kLowestTier && tier <= kTopTier; }

}  // namespace

// The check keeps the index inside the seven letters: 7 gives G, while 0 and 8 fall back to E.
std::string GradeText(int tier) { return std::string(1, kLetters[isTier(tier) ? tier - 1 : 0]); }
Color RarityColor(int tier) { return isTier(tier) ? kColors[tier - 1] : Color{0, 0, 0, 0}; }

int tierForDraw(int draw) { return kLowestTier + stepsReached(kTierThresholds, draw); }
int extraStatForDraw(int draw) { return stepsReached(kExtraStatThresholds, draw); }
int gemGradeForDraw(int draw) { return 1 + stepsReached(kGemThresholds, draw); }

int RandomPlusAbility(Random& random) { return extraStatForDraw(random.range(0, kLargestUnitDraw + 1)); }
int withTierBonus(int tier, bool bonusRuns) { return bonusRuns ? std::min(tier + 1, kTopTier) : tier; }

}  // namespace vigil
