/*
 * Marks the crystal dead and fails the night when its fighter record reports death, but does
 * nothing while no defence runs.
 */
#include "game/stages/modes/crystal_fsm.h"

#include "game/combat/fighters/player_params.h"
#include "game/stages/modes/defence_manager.h"

namespace vigil {

void CrystalFSM::onCreate() {
  playerParams = object().get<PlayerParams>();
  playerParams->deadEvent = [this] { fall(); };
}

void CrystalFSM::fall() {
  if (!DefenceManager::instance->dfOnOff) return;
  playerParams->isDead = dead = true;
  DefenceManager::instance->DfFail();
}

}  // namespace vigil
