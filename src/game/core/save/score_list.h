// The shared list of the ten best scores, as the cloud holds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/cloud/cloud_value.h"

namespace vigil {

// The JSON of a test entry made at the given time.
std::string scoreEntry(int score, int64_t epochSeconds);

// The JSON of the list with the entry added; in a full list it takes the place of the lowest. Nothing when the score
// is too low for that.
std::optional<std::string> withScore(const CloudValue& list, int score, const std::string& entry);

}  // namespace vigil
