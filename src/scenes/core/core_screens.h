// The pieces of the main display and of what opens from it.
#pragma once

#include "scenes/kit/kit.h"

namespace vigil {

void buildEffects(Kit& kit);
void buildFloatingNumbers(Kit& kit);
void buildSounds(Kit& kit);

void buildTopBar(Kit& kit);
void buildTabBar(Kit& kit);
void buildSideButtons(Kit& kit);
void buildMessages(Kit& kit);
void buildOpeningFade(Kit& kit);
void buildSaveNotice(Kit& kit);

void buildOptions(Kit& kit);
void buildLanguagePopups(Kit& kit);
void buildExitPopup(Kit& kit);
void buildReviewPopups(Kit& kit);
// Returns its screen.
Object* buildDeveloperPanel(Kit& kit);

}  // namespace vigil
