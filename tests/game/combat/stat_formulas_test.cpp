/*
 * Pins the pure formulas for fighters' figures to worked values, without booting a game. A
 * battleground and a rank go in and attack range and health come out, so a change of balance shows
 * up here as a changed number.
 */
#include "game/combat/fighters/stat_formulas.h"

#include <gtest/gtest.h>

#include "game/combat/party/summon_manager.h"
#include "game/core/saturating.h"

namespace vigil {
namespace {

using Mode = Battleground::Mode;

constexpr Battleground kStage7Grade2{.grade = 2, .stage = 7};
constexpr Battleground kBossLevel5{.mode = Mode::BossLevel, .grade = 1, .stage = 50};
// Fields not named keep their defaults, so a night has no stage or grade of its own.
constexpr Battleground night(int number) { return {.mode = Mode::Defence, .night = number}; }

TEST(StatFormulas, MonstersFollowTheMapAndTheirRank) {
  // On the same ground a stage boss has 3 times the least attack of a plain monster, 4 times the
  // greatest and 30 times the health: 56, 112 and 3360 become 168, 448 and 100800. The late and
  // damaged rows must stop at the largest int instead of wrapping round.
  const struct {
    const char* name;
    Battleground ground;
    Boss rank;
    FighterStats stats;
  } cases[] = {
      {"field monster", kStage7Grade2, Boss::None, {56, 112, 3360}},
      {"field boss", kStage7Grade2, Boss::Field, {112, 224, 67200}},
      {"stage boss", kStage7Grade2, Boss::Stage, {168, 448, 100800}},
      {"level boss", kBossLevel5, Boss::Level, {400, 1200, 270000}},
      {"night 12", night(12), Boss::None, {2, 2, 100}},
      {"boss of night 65", night(65), Boss::Defence, {120, 160, 80000}},
      {"fairy town", {.mode = Mode::Defence, .fairyTown = true, .night = 65}, Boss::None, {39, 39, 1560}},
      {"late boss", {.grade = 40, .stage = 30}, Boss::Stage, {5760000, 15360000, kLargestInt}},
      {"damaged night", night(kLargestInt), Boss::Defence, {kLargestInt, kLargestInt, kLargestInt}},
  };
  for (const auto& c : cases) EXPECT_EQ(monsterStats(c.ground, c.rank), c.stats) << c.name;
}

TEST(StatFormulas, SoulUnitsAndNestsHaveCurvesOfTheirOwn) {
  EXPECT_EQ(soulUnitStats(kStage7Grade2), (FighterStats{28, 56, 840}));
  EXPECT_EQ(soulUnitStats(night(12)), (FighterStats{12, 24, 360}));
  EXPECT_EQ(spawnerTargetHp(65), 39000);
}

TEST(StatFormulas, TheSummonSkillChangesKindEveryTenLevels) {
  // Levels 9 and 10 stand on either side of a change.
  for (const auto& [level, kind] : {std::pair{1, 1}, {9, 1}, {10, 2}, {75, 51}, {99, 21}, {100, 43}}) {
    EXPECT_EQ(skillUnitKind(level), kind) << level;
  }
}

}  // namespace
}  // namespace vigil
