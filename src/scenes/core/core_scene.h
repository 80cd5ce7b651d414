/*
 * Declares the two setup steps: managers first, then the display.
 */
#pragma once

namespace vigil {

class Kit;
class Scene;

void addCoreManagers(Scene& scene);
void buildCore(Kit& kit);

}  // namespace vigil
