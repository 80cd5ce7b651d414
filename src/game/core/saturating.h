// Arithmetic that stops at the ends of int. Stats, prices, rewards and balances grow without bound over months of
// play, and one that wrapped round would turn negative.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace vigil {

inline constexpr int kLargestInt = std::numeric_limits<int>::max();
inline constexpr int kSmallestInt = std::numeric_limits<int>::min();

template <std::signed_integral Wide>
constexpr int saturate(Wide value) {
  return static_cast<int>(std::clamp<int64_t>(value, kSmallestInt, kLargestInt));
}

// Truncates towards zero, as a cast does: saturate(attack * 1.5f).
template <std::floating_point Real>
constexpr int saturate(Real value) {
  if (value != value) return 0;
  return static_cast<int>(std::clamp<double>(value, kSmallestInt, kLargestInt));
}

// satAdd(a, b, c, ...)
template <std::signed_integral... Terms>
constexpr int satAdd(Terms... terms) {
  return saturate((int64_t{0} + ... + terms));
}

constexpr int satSub(int a, int b) { return saturate(int64_t{a} - b); }

// satMul(a, b, c, ...). To divide a product, keep it wide instead: saturate(int64_t{a} * b / 2).
template <std::signed_integral... Factors>
constexpr int satMul(Factors... factors) {
  int product = 1;
  ((product = saturate(int64_t{product} * saturate(factors))), ...);
  return product;
}

}  // namespace vigil
