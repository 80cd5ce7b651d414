#include "game/combat/party/fighter_pool_sweeper.h"

#include "game/combat/fighters/player_params.h"
#include "game/combat/party/summon_manager.h"
#include "game/core/pools/object_pooler.h"

namespace vigil {

void FighterPoolSweeper::onStart() { start(sweep()); }

Routine FighterPoolSweeper::sweep() {
  for (;;) {
    co_await seconds(kSecondsBetweenSweeps);
    destroyThoseStillIdle();
    noteIdlers();
  }
}

void FighterPoolSweeper::destroyThoseStillIdle() {
  for (const auto& [fighter, life] : idlers_) {
    if (fighter && !fighter->activeSelf() && fighter->life() == life) fighter->object().destroy();
  }
}

void FighterPoolSweeper::noteIdlers() {
  idlers_.clear();
  for (ObjectPooler* pool : SummonManager::instance->Units) {
    std::erase(pool->pooledObjects, nullptr);
    for (const Object* copy : pool->pooledObjects) {
      PlayerParams* fighter = copy->get<PlayerParams>();
      if (!copy->activeSelf()) idlers_.push_back({fighter, fighter->life()});
    }
  }
}

}  // namespace vigil
