/*
 * Computes the stats, prices and chances of units from the arguments alone, using saturating
 * arithmetic where levels and tiers multiply up.
 */
#include "game/collection/unit_formulas.h"

#include <array>

#include "game/core/saturating.h"

namespace vigil {

// Half the figure is the base, and tier and level scale that half: 100 at level 10 and tier 3
// gives 50 + 0.4 * (3 * 10 * 50) = 650.
int CalculateAB(int ab, int level, int ranGrade) {
  const int half = saturate(float(ab) * 0.5f);
  return satAdd(half, saturate(float(satMul(ranGrade, level, half)) * 0.4f));
}

int plusLevelAttack(int plusLevel) { return satMul(100, plusLevel - 1); }
int plusLevelHp(int plusLevel) { return satMul(200, plusLevel - 1); }
int plusLevelPrice(int plusLevel) { return satMul(2, plusLevel, plusLevel); }
// Whole-number steps from left to right, so the tier is halved and rounded down first: 100 at tier
// 3 gives 100 + 1 * 100 / 2 = 150, the same as at tier 2.
int tierUpFigure(int ab, int tier) { return ab + tier / 2 * ab / 2; }
float withGems(int value, int gradeSum) { return (1 + float(gradeSum) * 0.1f) * float(value); }
float gemShare(int value, int gradeSum) { return withGems(value, gradeSum) - float(value); }

int levelUpPrice(int level, int tier) { return satMul(level, level, tier); }
int firstLevelUpPrice(int level, int tier) { return saturate(float(levelUpPrice(level, tier)) * 0.2f) + 1; }
int unitSalePrice(int attack, int hp, int tier, int stageGrade) {
  return satAdd(attack, tier * hp, satMul(stageGrade, 10));
}

int synthesisPercent(int placed) {
  // Indexed by the number of pieces placed. The zeros below three keep the mix button off.
  constexpr std::array<int, kMostToSynthesize + 1> kPercents{0, 0, 0, 30, 40, 50, 60, 70, 90, 100};
  return kPercents[std::clamp(placed, 0, kMostToSynthesize)];
}

int tierUpPercent(int tier) { return 80 - 10 * tier; }

}  // namespace vigil
