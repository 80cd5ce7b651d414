// Crystal Vigil itself, for the driver to play.
#pragma once

#include "playtest/playtest.h"
#include "scenes/scenes.h"

namespace vigil {

inline PlayedGame realGame() { return {registerScenes, dumpField}; }

}  // namespace vigil
