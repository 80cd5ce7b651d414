/*
 * Derives attack range and hit points from a single base number that grows with the night, or with
 * grade and stage. That base is multiplied by a triple for the kind of ground, and a monster's
 * result once more by a triple for its rank. Nothing is stored between calls.
 */
#include "game/combat/fighters/stat_formulas.h"

#include "game/core/saturating.h"

namespace vigil {
namespace {

// Rises every fifth night, and ever faster.
int nightStrength(int night) {
  const int step = saturate(static_cast<float>(night) * 0.2f) + 1;
  // Night 20 makes step 5, and 25 * 0.2 gives strength 5. The square is taken in 64 bits so that a
  // large step cannot overflow.
  return saturate(static_cast<float>(int64_t{step} * step) * 0.2f);
}

FighterStats times(int base, FighterStats factors) {
  return {satMul(base, factors.attackMin), satMul(base, factors.attackMax), satMul(base, factors.maxHp)};
}

FighterStats plainMonsterStats(const Battleground& ground) {
  if (ground.fairyTown) return times(nightStrength(ground.night), {1, 1, 40});
  if (ground.mode == Battleground::Mode::Defence) return times(satAdd(nightStrength(ground.night), 1), {1, 1, 50});
  // Grade 2, stage 3 has base 24, hence {24, 48, 1440}; a Level boss there gets {192, 576,
  // 129600}.
  return times(satMul(ground.grade, ground.grade, ground.grade, ground.stage), {1, 2, 60});
}

FighterStats factorsOf(Boss rank) {
  switch (rank) {
    case Boss::Field: return {2, 2, 20};
    case Boss::Defence: return {3, 4, 40};
    case Boss::Stage: return {3, 4, 30};
    case Boss::Level: return {8, 12, 90};
    case Boss::None: break;
  }
  return {1, 1, 1};
}

}  // namespace

FighterStats monsterStats(const Battleground& ground, Boss rank) {
  const FighterStats plain = plainMonsterStats(ground), factors = factorsOf(rank);
  return {satMul(plain.attackMin, factors.attackMin), satMul(plain.attackMax, factors.attackMax),
          satMul(plain.maxHp, factors.maxHp)};
}

FighterStats soulUnitStats(const Battleground& ground) {
  const bool defending = ground.mode == Battleground::Mode::Defence;
  // Grade counts squared here, not cubed: grade 2, stage 3 has base 12, hence {12, 24, 360}.
  return times(defending ? ground.night : satMul(ground.grade, ground.grade, ground.stage), {1, 2, 30});
}

int spawnerTargetHp(int night) { return satMul(nightStrength(night), 1000); }

}  // namespace vigil
