// As much of the MIDI format as it takes to tell where a tune loops.
#pragma once

#include <string_view>

namespace vigil::bake {

// The time at which the tune ends, rounded to a whole eighth note.
double tuneSeconds(std::string_view midi);

}  // namespace vigil::bake
