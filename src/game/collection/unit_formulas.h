// The arithmetic of owned units: shown stats, prices and chances.
#pragma once

namespace vigil {

inline constexpr int kTopTierSalePrice = 100;  // in Enhancement Stones
inline constexpr int kTierUpPrice = 2000;      // in diamonds
inline constexpr int kFewestToSynthesize = 3;
inline constexpr int kMostToSynthesize = 9;

// A catalogue attack or HP at a level and tier.
int CalculateAB(int ab, int level, int ranGrade);
// What the Archive's plus levels add to every unit of a kind.
int plusLevelAttack(int plusLevel);
int plusLevelHp(int plusLevel);
int plusLevelPrice(int plusLevel);
// The figure that the panel of a synthesis result shows for a catalogue attack or HP.
int tierUpFigure(int ab, int tier);
// Each grade of an ATK or HP gem adds a tenth.
float withGems(int value, int gradeSum);
float gemShare(int value, int gradeSum);

int levelUpPrice(int level, int tier);
// The price that a new member's card shows until its first refresh.
int firstLevelUpPrice(int level, int tier);
int unitSalePrice(int attack, int hp, int tier, int stageGrade);

int synthesisPercent(int placed);
int tierUpPercent(int tier);

}  // namespace vigil
