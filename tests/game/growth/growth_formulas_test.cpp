/*
 * Checks prices, chances and bands as plain calculations, without booting a game. The cases sit on
 * the edges where a formula changes or reaches its limit.
 */
#include <gtest/gtest.h>

#include "game/core/saturating.h"
#include "game/growth/equipment/catalogue.h"
#include "game/growth/hero/intimacy.h"
#include "game/growth/hero/main_data_base.h"
#include "game/growth/hero/main_manager.h"

namespace vigil {
namespace {

TEST(GrowthFormulas, RowPricesFollowTheirCurrency) {
  const struct {
    Main::Row row;
    int level, price;
  } cases[] = {{Main::kAttack, 18, 1800},      {Main::kMana, 9, 18000},    {Main::kAttackSpeed, 12, 1440},
               {Main::kPermanentAttack, 1, 1}, {Main::kPermanentHp, 3, 5}, {Main::kPermanentHp, 2999, 4497001}};
  for (const auto& [id, level, price] : cases) {
    // The row is copied because the table is a temporary that ends with this statement.
    Main row = *MainDataBase().FetchMainByID(id);
    row.Level = level;
    EXPECT_EQ(row.price(), price) << "row " << id;
  }
}

TEST(GrowthFormulas, GearPricesRiseWithTheCatalogue) {
  const struct {
    GearKind kind;
    std::array<int, 4> prices;
  } cases[] = {{GearKind::Weapon, {200, 283, 372, 490}},
               {GearKind::Armor, {201, 1202, 2265, 3930}},
               {GearKind::Boots, {106, 212, 498, 1864}},
               {GearKind::Ring, {30, 60, 990, 7320}}};
  for (const auto& [kind, prices] : cases) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gearPrice(kind, i), prices[size_t(i)]) << int(kind) << ", " << i;
  }
}

TEST(GrowthFormulas, EnchantingGetsRiskyFromLevelSix) {
  // From level 6 the chance loses ten points a level, 90 there and 50 at level 10, and stops
  // falling at 40.
  for (const auto& [level, chance] : {std::pair{0, 100}, {5, 100}, {6, 90}, {10, 50}, {11, 40}, {500, 40}}) {
    EXPECT_EQ(enchantChance(level), chance) << level;
  }
}

// A capacity below the default comes only from a damaged save.
TEST(GrowthFormulas, NoBagSlotCostsLessThanTheFirst) {
  // From 35 slots on, the price is ten times the slots above 34: 36 costs 20 and 50 costs 160. At
  // the largest int it stays there instead of overflowing.
  for (const auto& [slots, price] :
       {std::pair{35, 10}, {36, 20}, {50, 160}, {34, 10}, {20, 10}, {0, 10}, {-7, 10}, {kLargestInt, kLargestInt}}) {
    EXPECT_EQ(MainManager::bagSlotPrice(slots), price) << slots;
  }
}

// A threshold still belongs to the band below it: 10 gives 8 seconds and 11 gives 10.
TEST(GrowthFormulas, IntimacyBandsEndOnTheirThresholds) {
  for (const auto& [intimacy, time] :
       {std::pair{10, 8}, {11, 10}, {20, 10}, {21, 12}, {50, 12}, {51, 15}, {90, 15}, {91, 20}}) {
    EXPECT_EQ(intimacyBand(intimacy).attackSeconds(), time) << intimacy;
  }
}

}  // namespace
}  // namespace vigil
