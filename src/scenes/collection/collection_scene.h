/*
 * Declares the collection's two steps: the managers, then the screens built on them.
 */
#pragma once

namespace vigil {

class Kit;
class Scene;

void addCollectionManagers(Scene& scene);
void buildCollection(Kit& kit);

}  // namespace vigil
