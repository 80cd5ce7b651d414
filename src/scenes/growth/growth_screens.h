// The pieces of the hero's and the equipment's screens.
#pragma once

#include "scenes/kit/kit.h"

namespace vigil {

void buildHeroTab(Kit& kit);
void buildRebirthPopups(Kit& kit);
void buildEquipmentTab(Kit& kit);
void buildSpeakers(Kit& kit);

}  // namespace vigil
