// The saves in tests/saves: "new", and "middle" and "late", which a player reached by tapping.
#pragma once

#include <cstdint>
#include <string>

namespace vigil {

// A day after the saves were made.
inline constexpr int64_t kClockAfterSaves = 1750100000;

// A script of `set` lines, to be played before `boot`.
std::string saveScript(const std::string& name);
// The same for a save of the tour's, in tests/tour: "late_save" holds a full party of nine with the red dragon.
std::string tourSaveScript(const std::string& name);

}  // namespace vigil
