/*
 * Adds the managers of the stages, then builds the field and the screens around them.
 * addStagesManagers() must run first, since the builders use the managers' instances without
 * checking them.
 */
#include "scenes/stages/stages_scene.h"

#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "scenes/stages/stages_screens.h"

namespace vigil {

void addStagesManagers(Scene& scene) {
  scene.add("StageManager").add<StageManager>();
  scene.add("DefenceManager").add<DefenceManager>();
  scene.add("BossLevelManager").add<BossLevelManager>();
}

void buildStages(Kit& kit) {
  // The defence field needs the home map, so the town is built before it.
  buildDefenceField(kit, buildTown(kit));
  for (const auto build :
       {buildStageFields, buildFieldObjects, buildTravelDisplay, buildDefenceDisplay, buildDefenceMenu, buildStageList,
        buildStagePopups, buildBossScreens, buildChestPopups, buildStageDeveloperRows}) {
    build(kit);
  }
}

}  // namespace vigil
