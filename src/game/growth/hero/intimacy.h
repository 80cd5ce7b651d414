// How the companion's Intimacy, from 0 to 100, sets her strength and her mood.
#pragma once

#include <array>

namespace vigil {

inline constexpr int kMaxIntimacy = 100;
inline constexpr int kIntimacyToFight = 50;

struct IntimacyBand {
  int upTo;
  float strength;
  int moodWhenFed;
  int moodWhenHungry;

  constexpr int attackSeconds() const { return int(strength * 5); }
};

constexpr IntimacyBand intimacyBand(int intimacy) {
  constexpr std::array<IntimacyBand, 5> kBands{
      {{10, 1.7f, 1, 0}, {20, 2, 1, 1}, {50, 2.5f, 2, 2}, {90, 3, 3, 3}, {kMaxIntimacy, 4, 4, 4}}};
  for (const IntimacyBand& band : kBands) {
    if (intimacy <= band.upTo) return band;
  }
  return kBands.back();
}

}  // namespace vigil
