#include "scenes/collection/collection_scene.h"

namespace vigil {

void addCollectionManagers(Scene&) {}
void buildCollection(Kit&) {}

}  // namespace vigil
