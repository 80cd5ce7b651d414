/*
 * Drives the hero tick by tick. fixedStep() drops a vanished target, searches the monster list
 * every researchCount ticks, and then lets UpdateState() act on the current state, so a decision
 * made by a search takes effect in the same tick. Touches come in through MoveTo() and set
 * `moving`, which keeps searches from deciding until the walk ends. Speeds are worked out from his
 * own points, the rings and the berserk factors.
 */
#include "game/combat/fighters/player_fsm.h"

#include "engine/graphics/animator.h"
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "game/combat/fighters/fight_feedback.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/skills/aura_manager.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/start_order.h"
#include "game/growth/equipment/item_manager.h"
#include "game/stages/modes/monster_manager.h"

namespace vigil {
namespace {

constexpr float kAutoPlayChase = 50;
// Counted per list entry, not per search: with six monsters listed, all beyond the chase distance,
// 120 looks take 20 searches.
constexpr int kLooksBeforeWandering = 120;
constexpr float kArrived = 1e-3f;
// A walk that has gained next to nothing for so many ticks is blocked.
constexpr int kMostStalledTicks = 10;

float asReal(int level) { return static_cast<float>(level); }

}  // namespace

int PlayerFSM::startOrder() const { return start_order::kFighters; }

void PlayerFSM::onCreate() {
  FighterFSM::onCreate();
  // His stats know nothing of this class; a hit that leaves no hit points reaches it through this
  // callback.
  playerParams->deadEvent = [this] { ChangeToPlayerDead(); };
}

void PlayerFSM::onStart() {
  SpeedCalculate();
  rig->flipX = random().range(0, 10) < 6;
}

void PlayerFSM::onEnable() { start(StepSpeed()); }

void PlayerFSM::fixedStep() {
  dropVanishedTarget();
  if (++enemySearchCount >= researchCount) {
    ReSearch();
    enemySearchCount = 0;
  }
  sortByHeight();
  UpdateState();
}

void PlayerFSM::MoveTo(Vec2 tPos) {
  // A touch is ignored while he is dead or aura mode is on.
  if (currentState == State::Dead || AuraManager::instance->auraModeOnOff) return;
  moving = true;
  Enemy = nullptr;
  walkTo(tPos);
}

// Leaves `moving` alone, so a wander started by decide() can be broken off by the next search,
// while a touched walk cannot.
void PlayerFSM::walkTo(Vec2 destination) {
  curTargetPos = destination;
  stalledTicks_ = 0;
  face(destination);
  enter(State::Move);
}

// The result is stored, so call this again after an input changes. With movePlusSpeed 5 and
// ringMSP 3 it is 2 + 0.5 + 0.3 = 2.8, and 5.6 while berserk.
void PlayerFSM::SpeedCalculate() {
  curmoveSpeed =
      (2 + asReal(movePlusSpeed) * 0.1f + asReal(ItemManager::instance->ringMSP) * 0.1f) * asReal(dramovePlusSpeed);
}

// Entering the state he is already in changes nothing, so a new animation speed shows at the next
// real change. Dead counts as attacking, which keeps decide() from starting a blow.
void PlayerFSM::ChangeState(State newState) {
  if (std::exchange(currentState, newState) == newState) return;
  attacking = newState == State::Attack || newState == State::Dead;
  ani->speed = animationSpeedIn(newState);
}

float PlayerFSM::animationSpeedIn(State state) const {
  const ItemManager& gear = *ItemManager::instance;
  if (state == State::Attack) {
    // With attackAniSpeed 4 and ringASP 2 this is 1 + 0.4 + 0.1 = 1.5, doubled to 3 while berserk.
    return (1 + asReal(attackAniSpeed) * 0.1f + asReal(gear.ringASP) * 0.05f) * asReal(draattackAniSpeed);
  }
  if (state != State::Move && state != State::Chase) return 1;
  // Only 0.3 of the gain reaches the legs: ringMSP 3 and moveAniSpeed 5 give 1 + 0.8 * 0.3 = 1.24.
  return 1 + (asReal(gear.ringMSP) * 0.1f + asReal(moveAniSpeed) * 0.1f) * asReal(dramoveAniSpeed) * 0.3f;
}

void PlayerFSM::UpdateState() {
  if (currentState == State::Dead) return CurrentEnemyDead();
  // The request is used up here; while he is dead it stays pending.
  if (std::exchange(goIdle, false)) return halt();
  if (currentState == State::Move) return MoveState();
  if (currentState == State::Chase) return ChaseState();
  if (currentState == State::Attack) return AttackState();
}

void PlayerFSM::MoveState() {
  // Compares his place with that of the last walking tick, before the new step, so pushing by
  // colliders counts too. Less than a quarter of a tick's distance is a stall; the eleventh in a
  // row ends the walk.
  const bool stalled = distance(std::exchange(lastPlace_, position()), position()) < curmoveSpeed * kTick / 4;
  stalledTicks_ = stalled ? stalledTicks_ + 1 : 0;
  if (distance(position(), curTargetPos) < kArrived || stalledTicks_ > kMostStalledTicks) return halt();
  MoveToDestination();
}

void PlayerFSM::MoveToDestination() { stepTowards(curTargetPos); }

void PlayerFSM::ChaseState() {
  if (!Enemy) return halt();
  const float gap = GetDistanceFromEnemy();
  if (gap <= attackDistance) return startAttack();
  if (gap > chaseDistance || targetIsDead()) return giveUp();
  curTargetPos = Enemy->position();
  MoveToDestination();
  EnemyTurnToDestination();
}

void PlayerFSM::AttackState() {
  EnemyTurnToDestination();
  // He leaves only between swings, so a target that dies or steps away does not cut one short.
  if (AttackEnd && (GetDistanceFromEnemy() >= attackDistance || targetIsDead())) giveUp();
}

// Keeps the target; giveUp() is the one that forgets it.
void PlayerFSM::halt() {
  moving = false;
  enter(State::Idle);
}

void PlayerFSM::giveUp() {
  Enemy = nullptr;
  halt();
}

void PlayerFSM::startAttack() {
  moving = false;
  takeTargetStats();
  EnemyTurnToDestination();
  enter(State::Attack);
}

void PlayerFSM::EnemyTurnToDestination() {
  if (Enemy && GetDistanceFromEnemy() <= chaseDistance) face(Enemy->position());
}

void PlayerFSM::CheckAni() { playClipOf(currentState == State::Dead ? State::Idle : currentState); }

// He decides anew after each monster on the list, with the nearest so far.
void PlayerFSM::ReSearch() {
  AuraImage();
  CheckAni();
  float best = kFarthestTarget;
  for (Object* monster : MonsterManager::instance->enemies) {
    // A destroyed entry is put beyond the farthest target so that it is passed over. Of two
    // equally near monsters the later one wins.
    const float gap = monster ? distance(position(), monster->position()) : kFarthestTarget + 1;
    if (gap <= best) {
      best = gap;
      aimAt(dead ? nullptr : monster);
    }
    if (!Enemy) {
      halt();
    } else if (!moving) {
      decide(best);
    }
  }
}

void PlayerFSM::decide(float gap) {
  if (!autoPlay) {
    // Without auto-play he never chases: he strikes what is in reach and otherwise stays as he is.
    if (gap <= attackDistance && !attacking) startAttack();
    return;
  }
  chaseDistance = kAutoPlayChase;
  targetChangeCount = satAdd(targetChangeCount, 1);
  if (gap <= chaseDistance) {
    // Even a monster within reach goes through Chase; ChaseState() then turns it into an attack in
    // the same tick.
    if (!attacking) enter(State::Chase);
  } else if (targetChangeCount >= kLooksBeforeWandering) {
    targetChangeCount = 0;
    walkTo(random().offset(2.5f, 3.5f));
  }
}

void PlayerFSM::AttackCalculate() {
  if (!Enemy) return;
  // A search may have picked a nearer monster since the swing began, so the victim's stats are
  // fetched again before the blow.
  takeTargetStats();
  PlayerParams& victim = *curEnemyParams;
  showHitEffect(effectListId, victim.object());
  payHitGold(victim);
  victim.SetEnemyAttack(playerParams->GetRandomAttack());
  SoundManager::instance->PlayerHit();
}

// He walks on through his own party; anything else ends the walk.
void PlayerFSM::onContact(Collider& other) {
  // With his own place as the destination, the next MoveState() finds him arrived and halts. A
  // chase goes on, since ChaseState() sets the destination anew each tick.
  if (other.object().tag != tag::kUnit && other.object().tag != tag::kCompanion) curTargetPos = position();
}

Routine PlayerFSM::StepSpeed() {
  for (;;) {
    co_await seconds(0.32f);
    if (currentState == State::Move || currentState == State::Chase) SoundManager::instance->PlayerStep();
  }
}

}  // namespace vigil
