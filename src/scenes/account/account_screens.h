// The parts of the screen that belong to the sign-in and the cloud sync.
#pragma once

#include "scenes/kit/kit.h"

namespace vigil {

// On the options screen.
void addCloudSaveRows(Kit& kit, Box rows);
void addAccountRows(Kit& kit, Box rows);

void addCloudDeveloperRows(Kit& kit, Box rows);

// The load prompt, the cover before a restart, and the sign that an upload is under way.
void buildCloudNotices(Kit& kit);

}  // namespace vigil
