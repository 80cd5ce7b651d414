// BossLevelManager runs the boss level: one boss and its escort against the clock, for a Boss Dungeon Ticket. It also
// holds the clock, ticket and repeat labels, which the field stages share.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace vigil {

class Label;
class Portal;

class BossLevelManager : public Manager<BossLevelManager> {
 public:
  struct BossLevelClass {
    int bossId = 0;
    int monsterId = 0;
  };
  static constexpr int kResetPrice = 1000;

  std::vector<BossLevelClass> bossStages;
  int bossLevel = 1;
  int bossLevelLimit = 1;  // the frontier

  int stageGrade = 0;        // 1 while a boss level is loaded
  int curStageId = 0;        // the stat level of its monsters
  bool levelUpLock = false;  // a run is active
  int curBossLevelSec = 0;
  int bossLevelSecMax = 120;
  float shakeAmount = 0.7f;
  int homeButtoncoolTime = 0;  // the red portal's cooldown
  int homeButtoncoolTimeMax = 600;

  // From the scene.
  Object* BossLevelBG = nullptr;
  Portal* newPortal = nullptr;
  Label* portalText = nullptr;
  Object* BossLevelScreen = nullptr;
  Label* bossLevelText = nullptr;
  Label* bossLevelRewardText = nullptr;
  Label* bossLevelLimitText = nullptr;
  Label* bossLevelResetcostText = nullptr;
  Object* BossLevelRewardScreen = nullptr;
  Label* bossLevelRewardRewardText = nullptr;
  Label* curBossLevelSecText = nullptr;
  Label* curTicketCountText = nullptr;
  Label* repeatStageText = nullptr;

  void onCreate() override;
  void onStart() override;

  void BossLevelOpen();
  void WayPoint();
  void PortalSummon();
  void RewardScreen();
  void RewardDiaAdd();
  void ResetBossLevel();
  void GoHome();
  void GohomeLate();
  void LoadButtonsTimeStart();
  // Ends a run without travelling, for a party that is already on its way elsewhere.
  void endRun();

  void showTicketsLeft(int tickets);
  void showClock(int secondsLeft);
  void hideClock();

 private:
  void showLevel();
  void saveLevel(int level);
  Routine LoadNewStage();
  Routine BossLevelSec();
  Routine GoHomeSec();
  Routine LoadButtonsTime();
  Routine CameraShake();
  void CameraShakeing();

  RoutineId load_, clock_, leave_, cooldown_;
  int rewardDue_ = 0;
};

}  // namespace vigil
