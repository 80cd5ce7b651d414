/*
 * Plays out the hero's defeat and keeps his tint in step with it. ChangeToPlayerDead(), set as the
 * deadEvent of his stats, shows the effect and starts one PlayerDead() routine, which lays him
 * down, waits, sends the party home unless a defence night was on, and puts him back on his feet.
 * The flag `dead` spans the first wait and turns repeated calls away.
 */
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "game/combat/fighters/fighter_colors.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/wallet/info_line.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

constexpr float kLyingSeconds = 2;

void returnHome() {
  // Clearing necDead while testing it lets one defeat cause one trip home at most.
  if (!std::exchange(StageManager::instance->necDead, false)) return;
  if (StageManager::instance->curStageId == kBossLevelMap) {
    BossLevelManager::instance->GoHome();
  } else {
    StageManager::instance->HomeTown();
  }
}

}  // namespace

void PlayerFSM::BerserkOn() {
  berserk_ = true;
  refreshTint();
}

void PlayerFSM::BerserkOff() {
  berserk_ = false;
  refreshTint();
}

// Death outranks berserk, so a berserk that starts or ends while he lies there shows only once he
// is up.
void PlayerFSM::refreshTint() { rig->color = dead ? tint::deadColor : berserk_ ? tint::redHalfColor : kWhite; }

void PlayerFSM::RevivePlayer() { circleCollider2D->setEnabled(true); }

void PlayerFSM::ChangeToPlayerDead() {
  if (dead) return;
  if (!DeadEffect) DeadEffect = &attach(EffectList::instance->deadEffect->pooledObject);
  DeadEffect->setActive(true);
  if (!isRunning(deading)) deading = start(PlayerDead());
}

// His hit points are refilled by the way home, or by the failed night.
Routine PlayerFSM::PlayerDead() {
  // Read once, before DfFail() is called, so that the step after the wait matches the branch taken
  // here.
  const bool defending = DefenceManager::instance->dfOnOff;
  giveUp();
  ChangeState(State::Dead);
  dead = true;
  refreshTint();
  deathCover->setActive(true);
  if (defending) {
    DefenceManager::instance->DfFail();
  } else {
    StageManager::instance->necDead = true;
    tellInfo(info::kDefeated);
  }
  co_await seconds(kLyingSeconds);
  if (!defending) returnHome();
  halt();
  dead = false;
  refreshTint();
  deathCover->setActive(false);
  DeadEffect->setActive(false);
  // The blows that are still on their way do not kill him a second time.
  co_await seconds(kLyingSeconds);
  // A killing blow during the second wait shows the effect again but starts no new routine, as
  // this one still runs; hence the second hiding.
  DeadEffect->setActive(false);
}

}  // namespace vigil
