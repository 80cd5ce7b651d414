#include <cmath>
#include <numbers>

#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/stages/modes/defence_manager.h"

namespace vigil {
namespace {

// Monsters far from the fight look round less often.
int searchTicksAt(float gap) { return gap > 15 ? 200 : gap > 8 ? 150 : 100; }

// Chasers coming from one side would all make for the same point and file behind one another on one line. Each makes
// instead for its own side of the target, fanned over the half that faces it and near enough to come within reach on
// the way. The side is drawn from where the chase starts, so that it costs the game's dice nothing.
Vec2 flankFrom(Vec2 chaser, Vec2 target, float reach) {
  constexpr float kShareOfReach = 0.6f;
  const Vec2 from = chaser - target;
  const float draw = std::abs(std::fmod(chaser.x * 7.31f + chaser.y * 3.17f, 1.f));
  const float angle = std::atan2(from.y, from.x) + (draw - 0.5f) * std::numbers::pi_v<float>;
  return Vec2{std::cos(angle), std::sin(angle)} * (reach * kShareOfReach);
}

}  // namespace

void UnitFSM::fixedStep() {
  dropVanishedTarget();
  UnitUpdate();
  UpdateState();
}

void UnitFSM::UnitUpdate() {
  if (++enemySearchCount >= ReSearchDistance) {
    ReSearch();
    enemySearchCount = 0;
  }
  sortByHeight();
}

void UnitFSM::ReSearch() {
  if (currentState == State::Dead || !Enemys) return;
  if (maySearch()) {
    const float best = aimAtNearest();
    if (enemy) {
      searchAsMonster(best);
    } else if (Enemy) {
      searchAsAlly(best);
    }
  }
  if (currentState == State::Idle) playClipOf(State::Idle);
  AuraOnOff();
}

bool UnitFSM::maySearch() {
  const DefenceManager& defence = *DefenceManager::instance;
  if (dragonLadyATTOff || defence.holdPosOnOff || dead) return false;
  if (attacking) {
    playClipOf(State::Attack);
    return false;
  }
  if (defence.dfOnOff) startWait = false;
  return !startWait;
}

// Returns its distance. A later entry wins a tie, and with nobody in sight the old target stays.
float UnitFSM::aimAtNearest() {
  const Vec2 here = position();
  float best = kFarthestTarget;
  Object* nearest = Enemy;
  for (Object* candidate : *Enemys) {
    if (!candidate) continue;
    const float gap = distance(here, candidate->position());
    if (gap > best) continue;
    best = gap;
    nearest = candidate;
  }
  aimAt(nearest);
  return best;
}

void UnitFSM::searchAsMonster(float best) {
  const auto consider = [&](Object* prize) {
    const float gap = distance(position(), prize->position());
    if (gap < best) aimAt(prize);
    best = std::min(best, gap);
    ReSearchDistance = searchTicksAt(gap);
  };
  consider(UnitManager::instance->playerObj);
  if (Object* crystal = DefenceManager::instance->cur_crystal; dfEnemy && crystal) consider(crystal);
  if (Enemy && GetDistanceFromEnemy() <= chaseDistance) startChase();
}

void UnitFSM::searchAsAlly(float best) {
  chaseDistance = std::max(chaseDistance, attackDistance);
  if (best <= attackDistance) {
    provokeTarget();
    takeTargetStats();
    TurnToDestination();
    enter(State::Attack);
  } else if (holdOn) {
    return;
  } else if (best <= chaseDistance) {
    startChase();
  } else if (GetDistanceFromPlayer() > partyDistance) {
    enter(State::Move);
  }
}

void UnitFSM::startChase() {
  chaseFlank = flankFrom(position(), Enemy->position(), attackDistance);
  takeTargetStats();
  TurnToDestination();
  enter(State::Chase);
}

// A nest or a crystal has no state machine to turn on its attacker.
void UnitFSM::provokeTarget() {
  UnitFSM* monster = Enemy->get<UnitFSM>();
  if (!monster || monster->dead) return;
  monster->aimAt(&object());
  monster->startChase();
}

}  // namespace vigil
