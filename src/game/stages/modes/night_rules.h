// The arithmetic of the defence: everything that follows from the number of a night.
#pragma once

#include <algorithm>

namespace vigil {

class Random;

namespace night {

inline constexpr int kPerMap = 100;
inline constexpr int kLastMap = 12;
inline constexpr int kTableRows = 10;
inline constexpr int kKindsPerRow = 5;
// Surprise waves and bat nests come from this night on.
inline constexpr int kFirstTricks = 11;
inline constexpr int kFirstGoldDungeon = 31;
inline constexpr int kFirstFairyTown = 61;

// The night whose digits choose the monsters: beyond the table it is drawn.
int ofTable(int night, Random& random);
// An index into a row of the table. More kinds come as the tens digit rises.
int drawKindIndex(int tensDigit, Random& random);
constexpr int previewCount(int tensDigit) { return (tensDigit + 2) / 2; }

// Map 0 is the home map. Beyond the last map they are drawn.
int mapOf(int night, Random& random);
int dungeonMapOf(int night, Random& random);
constexpr bool endsMap(int night) { return night % kPerMap == 0 && night / kPerMap <= kLastMap + 1; }

constexpr int firstOfHundred(int night) { return (night - 1) / kPerMap * kPerMap + 1; }
// Five back, but never out of its hundred.
constexpr int afterFailure(int night) { return std::max(night - 5, firstOfHundred(night)); }

// Where a run begins when `picked` is asked for.
constexpr int toStart(int picked, int current, int best) {
  if (picked > current) return best;
  const bool resumes = current == best && picked >= firstOfHundred(current);
  return resumes ? current : picked;
}

constexpr int liveEnemyCap(int rebirthCounter) { return std::min(rebirthCounter, 30) + 10; }

}  // namespace night
}  // namespace vigil
