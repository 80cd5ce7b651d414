// The pieces of the skills' and the aura's screens.
#pragma once

#include "scenes/kit/kit.h"

namespace vigil {

void buildSkillTab(Kit& kit);
void buildBattleButtons(Kit& kit);
void buildSkillObjects(Kit& kit);
void buildAuraTree(Kit& kit);
void buildAuraField(Kit& kit);

}  // namespace vigil
