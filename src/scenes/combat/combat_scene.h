/*
 * Declares the fight's two setup steps: addCombatManagers() first, then buildCombat().
 */
#pragma once

namespace vigil {

class Kit;
class Scene;

void addCombatManagers(Scene& scene);
void buildCombat(Kit& kit);

}  // namespace vigil
