// The game's dice. The same seed gives the same draws on every machine, which the standard distributions do not
// promise.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace vigil {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // From `min` up to but not including `max`; `min` when that is no number at all.
  int range(int min, int max) {
    if (max <= min) return min;
    return int(min + int64_t((next() >> 32) * uint64_t(int64_t(max) - min) >> 32));
  }

  // From `min` to `max`, both included.
  float real(float min, float max) {
    constexpr float kLargest = (1 << 24) - 1;
    return min + (max - min) * (float(next() >> 40) / kLargest);
  }

  // A point within `reach` of the origin on each axis.
  Vec2 offset(float reachX, float reachY) { return {real(-reachX, reachX), real(-reachY, reachY)}; }

 private:
  // SplitMix64.
  uint64_t next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  uint64_t state_;
};

}  // namespace vigil
