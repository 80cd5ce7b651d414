#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace vigil {

// A countdown as "mm:ss": 1199 reads "19:59". Whole hours are not shown.
inline std::string minutesAndSeconds(int seconds) {
  seconds = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace vigil
