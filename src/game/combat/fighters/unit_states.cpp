#include "engine/graphics/animator.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/active_skill.h"
#include "game/combat/skills/aura_manager.h"
#include "game/stages/modes/defence_manager.h"

namespace vigil {
namespace {

constexpr float kArrived = 1, kAtSpot = 0.02f;
// How much farther than its party distance an ally may fall behind before it jumps to the hero.
constexpr float kLeash = 3;

bool placingGuardians() { return DefenceManager::instance->holdPosOnOff; }

}  // namespace

void UnitFSM::UpdateState() {
  switch (currentState) {
    case State::Idle: return IdleState();
    case State::Move: return MoveState();
    case State::Chase: return ChaseState();
    case State::Attack: return AttackState();
    case State::NoState: return NoState();
    case State::Dead: return;
  }
}

void UnitFSM::ChangeState(State newState) {
  if (std::exchange(currentState, newState) == newState) return;
  if (breath) breath->setActive(false);
  // Soul units have no speed of their own.
  if (disposable) return;
  attacking = newState == State::Attack;
  ani->speed = animationSpeedIn(newState);
}

// A swing hits once, so the speed of the attack clip is the attack rate.
float UnitFSM::animationSpeedIn(State state) const {
  if (state == State::Chase || state == State::Move) {
    return 1 + static_cast<float>(moveAniSpeed) * 0.015f + static_cast<float>(moveSkillAniSpeed) * 0.015f;
  }
  if (state != State::Attack) return 1;
  const AuraManager& aura = *AuraManager::instance;
  const float weapon = !rangeUnit ? 1 : enemy ? 0.5f : 0.7f;
  const float inAura =
      enemy ? 1 - aura.value(AuraManager::kEnemyAttackSpeed) : 1 + aura.value(AuraManager::kAllyAttackSpeed);
  const float levels = 1 + static_cast<float>(attackAniSpeed) * 0.01f + static_cast<float>(attackSkillAniSpeed) * 0.01f;
  return weapon * (auraOnOff ? inAura : 1) * levels;
}

void UnitFSM::IdleState() {
  attacking = false;
  if (enemy) return;
  if (placingGuardians()) {
    if (Object* herosTarget = UnitManager::instance->hero->Enemy) aimAt(herosTarget);
    return;
  }
  if (dragonLady && dragonLadyATTOff) placedBesideHero() ? faceHero() : TurnToPlayer();
  if (!holdOn && (GetDistanceFromPlayer() > partyDistance || standsInTheWay())) {
    TurnToPlayer();
    enter(State::Move);
  }
}

void UnitFSM::MoveState() {
  attacking = false;
  if (enemy) return;
  if (holdOn || placingGuardians()) return enter(State::Idle);
  const float gap = GetDistanceFromPlayer();
  if (gap <= kArrived && (gap <= kAtSpot || !standsInTheWay())) {
    if (placedBesideHero()) faceHero();
    return standDown();
  }
  stepTowards(followSpot());
  TurnToPlayer();
  jumpBackIfLeftBehind();
}

void UnitFSM::ChaseState() {
  if (!Enemy) return enter(State::Idle);
  attacking = false;
  if (!enemy && jumpBackIfLeftBehind()) return standDown();
  const float gap = GetDistanceFromEnemy();
  TurnToDestination();
  if (gap < attackDistance) enter(State::Attack);
  if (gap > chaseDistance && !dfEnemy) return enter(State::Idle);
  stepTowards(Enemy->position() + chaseFlank);
}

// Allies keep hitting wherever the target goes; monsters give up once it is out of reach.
void UnitFSM::AttackState() {
  TurnToDestination();
  if (!AttackEnd) return;
  if (!Enemy || !curEnemyParams || targetIsDead() || (enemy && GetDistanceFromEnemy() >= attackDistance)) standDown();
}

void UnitFSM::NoState() {
  if (placingGuardians()) return enter(State::Idle);
  TurnTo();
  stepTowards(position() + RandomPos);
}

void UnitFSM::standDown() {
  enter(State::Idle);
  Enemy = nullptr;
}

bool UnitFSM::jumpBackIfLeftBehind() {
  if (holdOn || GetDistanceFromPlayer() <= partyDistance + kLeash) return false;
  RandomPos = random().offset(kFollowReach, kFollowReach);
  setPosition(followSpot());
  Enemy = nullptr;
  return true;
}

Vec2 UnitFSM::followSpot() const {
  const UnitManager& party = *UnitManager::instance;
  return party.restSpot(party.playerObj->position() + RandomPos, *this);
}

bool UnitFSM::placedBesideHero() const {
  const UnitManager& party = *UnitManager::instance;
  const Vec2 wish = party.playerObj->position() + RandomPos;
  return party.restSpot(wish, *this) != wish;
}

void UnitFSM::faceHero() { face(UnitManager::instance->playerObj->position()); }

bool UnitFSM::standsInTheWay() const {
  const Vec2 here = position();
  return UnitManager::instance->restSpot(here, *this) != here;
}

float UnitFSM::GetDistanceFromPlayer() const { return distance(position(), followSpot()); }

void UnitFSM::TurnTo() { face(position() + RandomPos); }

void UnitFSM::TurnToPlayer() { face(followSpot()); }

void UnitFSM::TurnToDestination() {
  if (Enemy) face(Enemy->position());
}

}  // namespace vigil
