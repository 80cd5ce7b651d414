/*
 * Maps a night's number to a table night, a kind or a map, with random draws where the number runs
 * past the table or the last map.
 */
#include "game/stages/modes/night_rules.h"

#include "engine/core/random.h"

namespace vigil::night {
namespace {

// The last map is drawn twice as often as the others.
int mapOrDrawn(int map, Random& random) {
  if (map <= kLastMap) return map;
  const int drawn = random.range(0, kLastMap + 1);
  return drawn == 0 ? kLastMap : drawn;
}

}  // namespace

int ofTable(int night, Random& random) {
  constexpr int kTableEnd = kTableRows * kPerMap;
  return night < kTableEnd ? night : random.range(1, kTableEnd);
}

// Higher tens allow more kinds: digit 0 gives only index 0, digit 3 gives 0 to 2.
int drawKindIndex(int tensDigit, Random& random) {
  return std::min(random.range(0, (tensDigit + 3) / 2), kKindsPerRow - 1);
}

int mapOf(int night, Random& random) { return mapOrDrawn((night - 1) / kPerMap, random); }

int dungeonMapOf(int night, Random& random) { return mapOrDrawn((night - 1) / kPerMap + 1, random); }

}  // namespace vigil::night
