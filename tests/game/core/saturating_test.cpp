/*
 * Checks, from one table of cases, that the saturating helpers clamp a result outside int to the
 * nearest end and turn a float that is not a number into 0.
 */
#include "game/core/saturating.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vigil {
namespace {

TEST(Saturating, StopsAtTheEndsOfInt) {
  // satAdd clamps the whole sum once: clamping at each step would turn the first case into
  // kLargestInt - 10.
  const struct {
    const char* what;
    int result, expected;
  } cases[] = {
      {"a sum that comes back into range", satAdd(kLargestInt, 5, -10), kLargestInt - 5},
      {"a sum beyond the top", satAdd(kLargestInt, 1), kLargestInt},
      {"a difference beyond the top", satSub(0, kSmallestInt), kLargestInt},
      {"a product beyond 64 bits", satMul(kLargestInt, kLargestInt, kLargestInt), kLargestInt},
      {"a negative product", satMul(-70000, 70000), kSmallestInt},
      {"a huge product times nothing", satMul(kLargestInt, kLargestInt, 0), 0},
      {"the float nearest to the largest int", saturate(static_cast<float>(kLargestInt)), kLargestInt},
      {"a negative fraction", saturate(-1.9f), -1},
      {"not a number", saturate(NAN), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

}  // namespace
}  // namespace vigil
