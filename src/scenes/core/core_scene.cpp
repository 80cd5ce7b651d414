#include "scenes/core/core_scene.h"

namespace vigil {

void addCoreManagers(Scene&) {}
void buildCore(Kit&) {}

}  // namespace vigil
