// The pieces that buildStages() puts together.
#pragma once

#include "scenes/kit/kit.h"

namespace vigil {

class PaintedMap;

// The field.
PaintedMap& buildTown(Kit& kit);
void buildDefenceField(Kit& kit, const PaintedMap& home);
void buildStageFields(Kit& kit);
void buildFieldObjects(Kit& kit);

// The screen.
void buildTravelDisplay(Kit& kit);
void buildDefenceDisplay(Kit& kit);
void buildDefenceMenu(Kit& kit);
void buildStageList(Kit& kit);
void buildStagePopups(Kit& kit);
void buildBossScreens(Kit& kit);
void buildChestPopups(Kit& kit);
// Nothing without the developer panel.
void buildStageDeveloperRows(Kit& kit);

}  // namespace vigil
