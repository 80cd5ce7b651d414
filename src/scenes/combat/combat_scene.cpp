#include "scenes/combat/combat_scene.h"

namespace vigil {

void addCombatManagers(Scene&) {}
void buildCombat(Kit&) {}

}  // namespace vigil
