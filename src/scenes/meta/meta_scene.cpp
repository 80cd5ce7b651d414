#include "scenes/meta/meta_scene.h"

namespace vigil {

void addMetaManagers(Scene&) {}
void buildMeta(Kit&) {}

}  // namespace vigil
