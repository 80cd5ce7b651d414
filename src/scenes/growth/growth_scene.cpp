#include "scenes/growth/growth_scene.h"

namespace vigil {

void addGrowthManagers(Scene&) {}
void buildGrowth(Kit&) {}

}  // namespace vigil
