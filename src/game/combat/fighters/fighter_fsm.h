// What the hero's state machine and that of every other fighter share: the body, its four clips, the state and the
// target. It is added after the object's Rig, Collider and PlayerParams.
#pragma once

#include <string>

#include "game/combat/fighters/fighter_list.h"
#include "game/combat/fighters/player_params.h"

namespace vigil {

class Animator;
class Rig;

class FighterFSM : public Component {
 public:
  // NoState is a monster's wandering.
  enum class State { Idle, Move, Chase, Attack, Dead, NoState };

  Rig* rig = nullptr;
  Animator* ani = nullptr;
  Collider* circleCollider2D = nullptr;
  PlayerParams* playerParams = nullptr;
  // Shown while it lies knocked out.
  Object* DeadEffect = nullptr;
  // Its pool in EffectList::effectList.
  int effectListId = 0;

  State currentState = State::Idle;
  bool dead = false;
  bool attacking = false;
  // Between two swings, the only time at which it may stop attacking.
  bool AttackEnd = false;
  float attackDistance = 1.4f;
  float chaseDistance = 1;
  float curmoveSpeed = 0;
  // Speed levels.
  int attackAniSpeed = 0, moveAniSpeed = 0, movePlusSpeed = 0;

  // The target. It may be cleared from outside; aimAt() sets it.
  Handle<Object> Enemy;
  Handle<PlayerParams> curEnemyParams;

  void aimAt(Object* target);
  void CurrentEnemyDead() { Enemy = nullptr; }
  // 10 without a target.
  float GetDistanceFromEnemy() const;

  virtual void UpdateState() = 0;
  virtual void ChangeState(State newState) = 0;
  virtual void AttackCalculate() = 0;
  virtual void AttStart() { AttackEnd = false; }
  virtual void AttEnd() { AttackEnd = true; }

  void onCreate() override;

 protected:
  static constexpr float kFarthestTarget = 10000;

  // Plays the clip of a state, and enters the state.
  void enter(State state);
  void playClipOf(State state);
  void face(Vec2 point);
  void stepTowards(Vec2 point);
  void sortByHeight();
  // A hidden copy of `source` that follows the fighter.
  Object& attach(const Template& source, Vec2 localPosition = {});

  void takeTargetStats() { curEnemyParams = targetParams_; }
  bool targetIsDead() const { return Enemy && *targetDead_; }
  // A target that was hidden may be handed out again by its pool, anywhere and on either side.
  void dropVanishedTarget();

 private:
  std::string idleClip_, walkClip_, attackClip_, deathClip_;
  PlayerParams* targetParams_ = nullptr;
  const bool* targetDead_ = nullptr;
  unsigned targetLife_ = 0;
};

}  // namespace vigil
