/*
 * Declares the two setup steps; managers must be added before screens are built.
 */
#pragma once

namespace vigil {

class Kit;
class Scene;

void addMetaManagers(Scene& scene);
void buildMeta(Kit& kit);

}  // namespace vigil
