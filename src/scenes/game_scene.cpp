#include "scenes/game_scene.h"

#include "scenes/account/account_scene.h"
#include "scenes/collection/collection_scene.h"
#include "scenes/combat/combat_scene.h"
#include "scenes/core/core_scene.h"
#include "scenes/growth/growth_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/meta/meta_scene.h"
#include "scenes/skills/skills_scene.h"
#include "scenes/stages/stages_scene.h"

namespace vigil {

// All managers exist before any screen is made, since a screen may call any of them.
void buildGameScene(Scene& scene) {
  for (const auto addManagers : {addCoreManagers, addCombatManagers, addSkillsManagers, addStagesManagers,
                                 addCollectionManagers, addGrowthManagers, addMetaManagers, addAccountManagers}) {
    addManagers(scene);
  }
  Kit& kit = Kit::addTo(scene);
  for (const auto build :
       {buildCore, buildCombat, buildSkills, buildStages, buildCollection, buildGrowth, buildMeta, buildAccount}) {
    build(kit);
  }
}

}  // namespace vigil
