/*
 * Puts the four skill managers into a scene, each on an object of its own name, and separately
 * builds the skill and aura screens through a Kit by calling their builders in turn.
 */
#include "scenes/skills/skills_scene.h"

#include "game/combat/skills/aura_manager.h"
#include "game/combat/skills/dragon_skills.h"
#include "game/combat/skills/skill_create.h"
#include "game/combat/skills/skill_manager.h"
#include "scenes/skills/skills_screens.h"

namespace vigil {

void addSkillsManagers(Scene& scene) {
  scene.add("AuraManager").add<AuraManager>();
  scene.add("SkillCreate").add<SkillCreate>();
  scene.add("SkillManager").add<SkillManager>();
  scene.add("DragonSkills").add<DragonSkills>();
}

void buildSkills(Kit& kit) {
  buildSkillTab(kit);
  buildBattleButtons(kit);
  buildSkillObjects(kit);
  buildAuraTree(kit);
  buildAuraField(kit);
}

}  // namespace vigil
