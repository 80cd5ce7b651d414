/*
 * Declares the two steps that set up growth in a scene: the managers first, then the screens that
 * are wired to them.
 */
#pragma once

namespace vigil {

class Kit;
class Scene;

void addGrowthManagers(Scene& scene);
void buildGrowth(Kit& kit);

}  // namespace vigil
