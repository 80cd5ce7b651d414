#include "scenes/stages/stages_scene.h"

namespace vigil {

void addStagesManagers(Scene&) {}
void buildStages(Kit&) {}

}  // namespace vigil
