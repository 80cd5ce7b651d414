#include "scenes/skills/skills_scene.h"

namespace vigil {

void addSkillsManagers(Scene&) {}
void buildSkills(Kit&) {}

}  // namespace vigil
