// The real game with a hero who cannot lose, for tests that decide the fights themselves.
#pragma once

#include "game/combat/fighters/player_params.h"
#include "game/core/saturating.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "support/game_test.h"

namespace vigil {

// The accessors dereference the managers' instances, so a test calls boot() before it uses them or
// any helper below.
class StagesTest : public GameTest {
 protected:
  // The caller's settings follow the defaults and so are applied after them: the wandering test
  // raises both ticket counts from 3 to 500 this way.
  void boot(const std::string& settings = {}) {
    bootPastStory(
        "set MainLevel0 60\nset MainLevel10 5000\nset MainLevel12 3000\n"
        "set timeAttTicket 3\nset bossArenaTicket 3\n" +
        settings);
  }

  static StageManager& stages() { return *StageManager::instance; }
  static DefenceManager& defence() { return *DefenceManager::instance; }
  static BossLevelManager& boss() { return *BossLevelManager::instance; }
  static FighterList& enemies() { return MonsterManager::instance->enemies; }

  static void slay(Object& target) { target.get<PlayerParams>()->SetEnemyAttack(kLargestInt); }

  void enterStage(int id) {
    stages().WayPoint(stages().stages[id]);
    play("wait 3.1");
  }

  void startDefence() {
    defence().EnterDFStage(defence().dfLevel);
    play("wait 3");
  }

  // Stops as the night is cleared.
  void winWave() {
    // Slaying anew each turn also catches enemies that join later. A thousand waits of 0.1 s bound
    // the loop, so a night that is never cleared fails at the assert below instead of hanging the
    // run.
    for (int turn = 0; turn < 1000 && !defence().clear; ++turn) {
      eachFighter<PlayerParams>(enemies(), [](PlayerParams& enemy) { slay(enemy.object()); });
      play("wait 0.1");
    }
    ASSERT_TRUE(defence().clear);
  }
};

}  // namespace vigil
