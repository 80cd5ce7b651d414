// The stages' rows on the developer panel.
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "scenes/stages/stages_screens.h"

namespace vigil {
namespace {

void callLevelBoss() {
  const BossLevelManager& boss = *BossLevelManager::instance;
  if (boss.levelUpLock) MonsterManager::instance->NextLevelBossSpon(boss.bossStages[0].bossId);
}

}  // namespace

void buildStageDeveloperRows(Kit& kit) {
  Object* found = kit.layers.popups.object()->find("StageDeveloperRows");
  if (!found) return;
  const Box rows = *found->get<Widget>();
  rows.buttons({quiet("AutoNextGrade", kit.text("developerNextGrade"), [] { StageManager::instance->AutoNextGrade(); }),
                quiet("alskdjfa", kit.text("developerHidePortals"), [] { DefenceManager::instance->alskdjfa(); })});
  rows.buttons({quiet("EventChestUnitDFSpon", kit.text("developerChest"),
                      [] { MonsterManager::instance->EventChestUnitDFSpon(); }),
                quiet("NextLevelBossSpon", kit.text("developerBoss"), callLevelBoss)});
}

}  // namespace vigil
