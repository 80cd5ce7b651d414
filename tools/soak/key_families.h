// What is known of the families of saved keys, beyond what the game itself tells.
#pragma once

#include <string>

namespace vigil::soak {

// A script that adds to the late save what it lacks, and what the game reads only beside some other key.
extern const char* const kRareKeys;

int firstBeyondRange(const std::string& family);
// The keys of `family` are worked out from those of `leader`, and so change with them.
bool follows(const std::string& family, const std::string& leader);

}  // namespace vigil::soak
