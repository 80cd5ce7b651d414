// How much gold the shop gives a hero of some standing.
#pragma once

#include "game/core/saturating.h"
#include "game/meta/clock.h"

namespace vigil {

struct Standing {
  int heroLevel, night, rebirth;
};

// That of the hero now.
Standing currentStanding();

constexpr int goldPackValue(const Standing& hero) {
  return saturate((int64_t{hero.heroLevel} + hero.night) * 200 + int64_t{hero.rebirth} * 20000);
}

// Nothing for twenty minutes or less, and no more after eight hours.
constexpr int welcomeBackGold(int secondsAway, const Standing& hero) {
  if (secondsAway <= 20 * kMinute) return 0;
  const int64_t rate = 5 * int64_t{hero.heroLevel} + 6 * int64_t{hero.night} + 10 * int64_t{hero.rebirth};
  return saturate(std::min(secondsAway, 8 * kHour) * rate / 20);
}

}  // namespace vigil
