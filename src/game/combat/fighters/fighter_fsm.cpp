/*
 * Gives each fighter its clips, its target and its basic movement, and leaves the decisions to the
 * state machines derived from it. aimAt() looks up the target's stats, dead flag and life count
 * once and keeps them, so later checks need no search through its components. The life count tells
 * whether the object is still in the life that was aimed at. enter() is the common way into a
 * state: it plays the clip, then calls the derived ChangeState().
 */
#include "game/combat/fighters/fighter_fsm.h"

#include "engine/graphics/animator.h"
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/rig_receive.h"
#include "game/core/presentation/sorting_order.h"
#include "game/stages/modes/crystal_fsm.h"
#include "game/stages/modes/event_unit01_fsm.h"

namespace vigil {
namespace {

constexpr float kDistanceToNobody = 10;

// Returns a reference to the target's own flag, not a copy, so that targetIsDead() sees a death
// that comes after aiming.
const bool& deadFlagOf(const Object& target) {
  if (const auto* fighter = target.get<FighterFSM>()) return fighter->dead;
  if (const auto* crystal = target.get<CrystalFSM>()) return crystal->dead;
  if (const auto* spawner = target.get<EventUnit01FSM>()) return spawner->dead;
  return target.get<PlayerParams>()->isDead;
}

}  // namespace

void FighterFSM::onCreate() {
  rig = object().get<Rig>();
  ani = &rig->animator();
  circleCollider2D = object().get<Collider>();
  playerParams = object().get<PlayerParams>();
  object().add<RigReceive>(*this);

  const std::string& plan = rig->art().attributes.at("plan");
  idleClip_ = "UIdleAni" + plan;
  walkClip_ = "UWalkAni" + plan;
  deathClip_ = "UDeadAni" + plan;
  // This name has two parts after the prefix: a plan of A and an attack of B would give UAttAniAB.
  attackClip_ = "UAttAni" + plan + rig->art().attributes.at("attack");
  ani->setFirstClip(idleClip_);
}

void FighterFSM::aimAt(Object* target) {
  if (target == Enemy.get()) return;
  Enemy = target;
  // The details of the previous target stay behind here; targetIsDead() and dropVanishedTarget()
  // look at Enemy before using them.
  if (!target) return;
  targetParams_ = target->get<PlayerParams>();
  targetDead_ = &deadFlagOf(*target);
  targetLife_ = targetParams_->life();
}

void FighterFSM::dropVanishedTarget() {
  if (Enemy && targetParams_->life() != targetLife_) CurrentEnemyDead();
}

float FighterFSM::GetDistanceFromEnemy() const {
  return Enemy ? distance(position(), Enemy->position()) : kDistanceToNobody;
}

void FighterFSM::enter(State state) {
  // Set before ChangeState() runs, so the derived class already finds the flag matching the new
  // state.
  attacking = state == State::Attack;
  playClipOf(state);
  ChangeState(state);
}

void FighterFSM::playClipOf(State state) {
  switch (state) {
    case State::Idle: return ani->play(idleClip_);
    case State::Attack: return ani->play(attackClip_);
    case State::Dead: return ani->play(deathClip_);
    case State::Move:
    case State::Chase:
    case State::NoState: return ani->play(walkClip_);
  }
}

// The drawings face left.
void FighterFSM::face(Vec2 point) { rig->flipX = point.x >= position().x; }

// Covers one tick's distance, so it is meant to be called once a tick.
void FighterFSM::stepTowards(Vec2 point) { setPosition(moveTowards(position(), point, curmoveSpeed * kTick)); }

void FighterFSM::sortByHeight() { rig->sortingOrder = orderAtHeight(0, position().y); }

Object& FighterFSM::attach(const Template& source, Vec2 localPosition) {
  Object& copy = source();
  // Hidden before it is placed, so it does not show up elsewhere first. The parent comes before
  // the position, which is relative to it.
  copy.setActive(false);
  copy.setParent(&object());
  copy.setLocalPosition(localPosition);
  return copy;
}

}  // namespace vigil
