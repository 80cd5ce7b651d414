/*
 * Checks the arithmetic behind units and gems without booting the game: how a draw becomes a tier,
 * how a record packs into a decimal number, and how stats and prices grow. The expected numbers
 * are written out, and saves hold packed records, so a changed digit order would misread them.
 */
#include <gtest/gtest.h>

#include "game/collection/tiers.h"
#include "game/collection/unit_formulas.h"
#include "game/collection/unit_record.h"
#include "game/core/saturating.h"

namespace vigil {
namespace {

// One draw feeds three scales whose steps fall in different places: going from 5 to 6 lowers only
// the gem grade, and from 10 to 11 only the tier. Each step is tried on both sides.
TEST(Tiers, DrawsChangeStepAtTheirThresholds) {
  const struct {
    int draw, tier, extraStat, gemGrade;
  } cases[] = {{1, 7, 4, 6},    {2, 6, 4, 5},    {5, 6, 4, 5},    {6, 6, 4, 4},   {10, 6, 4, 4},   {11, 5, 4, 4},
               {50, 5, 4, 4},   {51, 5, 4, 3},   {200, 5, 4, 3},  {201, 4, 3, 2}, {1000, 4, 3, 2}, {1001, 3, 2, 1},
               {2000, 3, 2, 1}, {2001, 2, 1, 1}, {5000, 2, 1, 1}, {5001, 1, 0, 1}};
  for (const auto& [draw, tier, extraStat, gemGrade] : cases) {
    SCOPED_TRACE(draw);
    EXPECT_EQ(tierForDraw(draw), tier);
    EXPECT_EQ(extraStatForDraw(draw), extraStat);
    EXPECT_EQ(gemGradeForDraw(draw), gemGrade);
  }
  // The bonus adds one tier but cannot pass the top, 7.
  EXPECT_EQ(withTierBonus(6, true), 7);
  EXPECT_EQ(withTierBonus(7, true), 7);
}

TEST(UnitRecords, PackOneDigitToAField) {
  const UnitRecord record{3, {0, 2, 0, 0, 1}, false, 2};
  EXPECT_EQ(packRecord(record, RecordForm::Bag), 30200102);
  EXPECT_EQ(packRecord(record, RecordForm::Member), 3020012);
  EXPECT_EQ(unpackRecord(30200102, RecordForm::Bag), record);
  EXPECT_EQ(unpackRecord(3020012, RecordForm::Member), record);
  // Every field stands at its largest value here.
  EXPECT_EQ(unpackRecord(74444414, RecordForm::Bag), (UnitRecord{7, {4, 4, 4, 4, 4}, true, 4}));
}

TEST(UnitRecords, DamagedOnesAreRefused) {
  // Most of these spoil a single field of 30200102: tier 8, an extra of 5, a flag of 2, a last
  // digit of 0 or 5. The others have the wrong sign or length, such as a member's seven digits.
  for (const int packed : {0, -1, -30200102, 3020012, 130200102, 80200102, 35200102, 30200122, 30200100, 30200105,
                           kLargestInt, kSmallestInt}) {
    EXPECT_FALSE(unpackRecord(packed, RecordForm::Bag)) << packed;
  }
}

TEST(UnitRecords, ExtraStatsGrowWithTheTier) {
  ExtraStats stats;
  stats.setExtraStats({1, 1, 1, 2, 0}, 4);
  // At tier 4 a digit of 1 gives 4 cubed attack, 4 to the fourth HP and 4 squared regeneration.
  EXPECT_EQ((std::array{stats.attPlus, stats.hpPlus, stats.hpRe, stats.attSpeed, stats.moveSpeed}),
            (std::array{64, 256, 16, 10, 0}));
  EXPECT_EQ(stats.plusMarks(), "  + + + +");
}

TEST(UnitFormulas, RoundDownAndNeverWrap) {
  EXPECT_EQ(CalculateAB(100, 1, 3), 110);
  EXPECT_EQ(CalculateAB(21, 1, 2), 18);
  EXPECT_GT(CalculateAB(365, kLargestInt, 7), 0);
  EXPECT_EQ(firstLevelUpPrice(1, 5), 2);
  // The price stops at the largest int, where a wrapped one could turn negative and pay the buyer.
  EXPECT_EQ(levelUpPrice(kLargestInt, 7), kLargestInt);
  EXPECT_EQ(unitSalePrice(20, 70, 3, 2), 250);
  EXPECT_EQ(tierUpFigure(70, 3), 105);
  EXPECT_EQ(tierUpFigure(70, 4), 140);
  EXPECT_EQ(int(gemShare(100, 6)), 60);
}

}  // namespace
}  // namespace vigil
