/*
 * Declares the two steps that set up the stages: managers first, then field and screens.
 */
#pragma once

namespace vigil {

class Kit;
class Scene;

void addStagesManagers(Scene& scene);
void buildStages(Kit& kit);

}  // namespace vigil
