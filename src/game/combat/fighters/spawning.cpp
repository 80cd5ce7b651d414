/*
 * Brings a pooled fighter onto the field in a given role. spawnFighter() shows a copy, clears what
 * its last use left, writes the role's flags, derives the stats and enters it in the list of its
 * side.
 */
#include "game/combat/fighters/spawning.h"

#include "engine/physics/collider.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/stages/modes/monster_manager.h"

namespace vigil {
namespace {

// A lighter boss is shoved across the map by the party that crowds it, and leads the party away from the crystal.
constexpr float kBossMass = 200;

// Writes each flag whether set or not, as the copy may have had another role before. A skill unit
// is disposable for its state machine but not for its stats, which are therefore a Guardian's.
void takeRole(UnitFSM& fighter, const Role& role) {
  PlayerParams& params = *fighter.playerParams;
  params.enemy = fighter.enemy = role.enemy;
  params.disposable = role.soul;
  params.M_Boss = role.boss == Boss::Field;
  params.Stage_Boss = role.boss == Boss::Stage;
  params.Level_Boss = role.boss == Boss::Level;
  params.df_Boss = role.boss == Boss::Defence;
  fighter.disposable = role.soul || role.skillUnit;
  fighter.skillUnit = role.skillUnit;
  fighter.dfEnemy = role.dfEnemy;
  fighter.circleCollider2D->mass = role.boss == Boss::None ? 1 : kBossMass;
}

}  // namespace

UnitFSM& spawnFighter(int unitId, Vec2 place, Role role) {
  SummonManager& summons = *SummonManager::instance;
  // Ids count from 1, and one out of range becomes the nearest valid one: 0 gives unit 1. Units
  // must not be empty.
  unitId = std::clamp(unitId, 1, static_cast<int>(summons.Units.size()));
  Object& copy = summons.Units[unitId - 1]->show(place);
  UnitFSM& fighter = *copy.get<UnitFSM>();
  fighter.forgetFormerLife();
  // Has to precede the stats, because InitParams() chooses the kind by these flags.
  takeRole(fighter, role);
  if (role.enemy) {
    fighter.playerParams->InitParams();
  } else {
    summons.SummonUnitInit(copy, unitId);
  }
  fighter.Reseting();
  if (role.listed) (role.enemy ? MonsterManager::instance->enemies : UnitManager::instance->units).emplace_back(&copy);
  return fighter;
}

}  // namespace vigil
