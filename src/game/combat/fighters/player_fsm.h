// The hero's behaviour. He walks where the player touches and strikes what comes within reach; in auto-play he also
// chases. His death ends a defence night or sends the party home.
#pragma once

#include "game/combat/fighters/fighter_fsm.h"

namespace vigil {

class PlayerFSM : public FighterFSM {
 public:
  // The avatar, 1 to 4.
  int UnitNum = 1;
  // Ticks between two searches.
  int researchCount = 10;
  bool autoPlay = false;
  // Asks him, once, to drop what he is doing.
  bool goIdle = false;
  // He is walking to a touched point, and searches decide nothing.
  bool moving = false;
  Vec2 curTargetPos;
  // 2 while berserk.
  int draattackAniSpeed = 1, dramoveAniSpeed = 1, dramovePlusSpeed = 1;
  // Covers the screen while he lies defeated.
  Object* deathCover = nullptr;

  void MoveTo(Vec2 tPos);
  void SpeedCalculate();
  void BerserkOn();
  void BerserkOff();
  // Sizes the aura by its range entry.
  void AuraImage();

  void ReSearch();
  void UpdateState() override;
  void ChangeState(State newState) override;
  void AttackCalculate() override;
  void ChangeToPlayerDead();
  void RevivePlayer();

  void onCreate() override;
  void onStart() override;
  int startOrder() const override;
  void onEnable() override;
  void fixedStep() override;
  void onContact(Collider& other) override;

 private:
  void MoveState();
  void ChaseState();
  void AttackState();
  void decide(float gap);
  void walkTo(Vec2 destination);
  void MoveToDestination();
  void CheckAni();
  void startAttack();
  void halt();
  void giveUp();
  void EnemyTurnToDestination();
  float animationSpeedIn(State state) const;
  void refreshTint();
  Routine PlayerDead();
  Routine StepSpeed();

  int enemySearchCount = 0, targetChangeCount = 0;
  RoutineId deading;
  Vec2 lastPlace_;
  int stalledTicks_ = 0;
  bool berserk_ = false;
};

}  // namespace vigil
