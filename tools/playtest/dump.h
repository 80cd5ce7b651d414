#pragma once

#include <string>

namespace vigil {

class Simulator;

// The state of the game as one line of JSON.
std::string dumpState(const Simulator& simulator);

}  // namespace vigil
