// The screens of the unit collection. Each builder hands what it makes to the managers.
#pragma once

#include "scenes/kit/kit.h"

namespace vigil {

// Returns the bag screen's controls, other than its cells.
std::vector<Widget*> buildBagTab(Kit& kit);
void buildBagPanels(Kit& kit);
void buildSaleScreens(Kit& kit);
void buildSynthesisScreens(Kit& kit);
void buildRosterTab(Kit& kit);
void buildMemberPanel(Kit& kit, std::vector<Widget*> bagControls);
void buildSlotPurchases(Kit& kit);
void buildHeroPanel(Kit& kit);
void buildArchive(Kit& kit);
void buildLevelList(Kit& kit);

}  // namespace vigil
