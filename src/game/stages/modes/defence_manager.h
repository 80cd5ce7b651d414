// DefenceManager runs the crystal defence, night after night: it sets each wave up, spawns it, counts its kills and
// moves the night on or back. The menu of hundreds, the spawn speed, the Guardians' posts and the two side trips (the
// gold dungeon and the fairy town) are its duties too. The arithmetic of a night is in night_rules.h.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/stages/modes/recv_img.h"
#include "game/stages/modes/stage_data.h"

namespace vigil {

class CrystalFSM;
class UnitFSM;
class WidgetMotion;

// A side trip's button, which can be pressed once its saved countdown has run out.
struct SideTrip {
  const char* saveKey;
  int secMax;
  Color waitingTint, readyTint;
  int sec = 0;
  Button* button = nullptr;
  Image* iconAni = nullptr;
  WidgetMotion* motion = nullptr;
  Label* iconText = nullptr;
  RoutineId countdown{};
};

class DefenceManager : public Manager<DefenceManager> {
 public:
  struct DfLevelClass {
    std::vector<int> monsters;  // unit kinds, in the order they join the waves
  };

  // Tables, read as the manager is created.
  std::vector<DfLevelClass> dfLevelClass;  // one row for each hundred nights
  float normalsponSpeed = 0, bosssponSpeed = 0, sponSpeedOrg = 0;
  int normalsponCount = 0, bosssponCount = 0;
  int curclearSummonPercent = 0, curtamingSummonPercent = 0;
  int offenseGold = 0;

  // The night.
  int dfLevel = 1;
  int bestDfLevel = 1;
  int dfLevelNum = 0;       // the row of dfLevelClass
  int curSponCount = 0;     // the tens digit, which sets how many kinds may come
  int curSponCount100 = 0;  // the units digit, which sets the kind of wave
  int curSetMap = 0;

  // The run.
  bool dfOnOff = false;
  bool sponStageOn = false;   // this wave's set-up has begun
  bool summoning = false;     // the set-up is still going
  bool sponMonBreak = false;  // spawning is paused
  bool clear = false;
  bool dfFailing = false;
  bool autoNext = false;  // the countdown to the next wave has been started
  bool CheckEnemyEmpty = false;
  bool repeatDF = false;
  bool nextLevelON = false;  // repeat mode has seen a clear and may be left
  int repeatCount = 0;
  int MaxAutoCount = 2;

  // The wave.
  float sponSpeed = 0;  // seconds between the ticks of a chain
  int sponCount = 0;    // the quota of ticks and of kills
  int sponSpeedCount = 0;
  int partyDie = 0;  // ticks so far
  int unitDie = 0;   // kills so far
  int clearSummonPercent = 0;
  int tamingSummonPercent = 0;
  int ranSpot01 = 1;  // spot 1 to 4, or 5 for ranSpot02
  Vec2 ranSpot02, spot;
  bool bossAfterStage = false;  // a surprise wave of two drawn kinds
  int bossAfterUnitId01 = 0, bossAfterUnitId02 = 0;
  bool bonusUnitStage = false;
  int bossAfterUnitId03 = 0;

  // The gold dungeon.
  bool offenseOn = false;
  bool offenseStart = false;  // its entry is still running
  int offense01 = 0;          // 0 outside it, else the red crystal that monsters come from
  SideTrip offense{"offenseSec", 360, {200, 200, 200, 200}, kWhite};
  SideTrip fairyTown{"fairyTownSec", 600, {100, 200, 180, 200}, {153, 255, 227, 255}};

  // The menu and the posts.
  int levelRE = 0;
  std::vector<StageData> dfMeunList;
  bool holdPosOnOff = false;
  Handle<UnitFSM> curUnitFSM;

  // From the scene: the field.
  std::vector<Object*> cur_dfMaps;  // 0 is the home map
  Object* cur_crystal = nullptr;
  Object* cur_red_crystal = nullptr;
  Object* cur_red_crystal01 = nullptr;
  std::vector<Object*> dfEnemyPortals;
  Object* df_Coll = nullptr;
  Object* offense_spot = nullptr;
  Object* greenPortal = nullptr;
  Object* yellowPortal = nullptr;
  std::array<Vec2, 4> dfEnemySpots;
  Vec2 df_crystalSpot, of_crystalSpot, of_redCrystalSpot, of_redCrystalSpot01;
  Template holdSign, guideSign;

  // From the scene: the screen.
  std::vector<RecvImg> monList;
  Label* dfLevelText = nullptr;
  Label* enemyCountText = nullptr;
  Label* dfLevelClearText = nullptr;
  Label* AutoStageCountText = nullptr;
  Button* clearRewardButton = nullptr;
  Label* clearRewardText = nullptr;
  Label* repeatCountText = nullptr;
  Object* RepeatOffButton = nullptr;
  Object* RepeatEff = nullptr;
  Object* sponSpeed4x = nullptr;
  Label* sponSpeed4xText = nullptr;
  Object* holdButtonObj = nullptr;
  Label* holdText = nullptr;
  Image* holdImage = nullptr;
  Object* offenseIcon = nullptr;
  Object* fairyTownIcon = nullptr;
  Object* dfStageMenu = nullptr;
  std::function<StageData(int firstNight)> dfStageMenuBar;

  void onCreate() override;
  void onStart() override;

  // Starting and ending a run.
  void EnterDFStage(int level) { DfLevelStart(level); }
  void DfLevelStart(int level);
  void SetMap(int dfMapNum);
  void DfHome();
  // The party travels to another map, and comes back to the town by day.
  void leaveHome();
  void restoreTown();

  // Waves and spawning.
  void NextLevelSet();
  void NextSpon();
  int enemyCountMax() const;
  void EnemySummon();
  void DfEnemySummon(int id, Vec2 at);
  void DfBossSummon(int id, Vec2 at);
  void DfEnemyBatSummon(int id, Vec2 at);
  void DfOpBatSponMon(Vec2 thisSpot);
  void EnemyOffAll();

  // Winning, losing and repeating a night.
  void AllEnemyDie();
  void ClearLevel();
  void AutoNextStage();
  void DFClearDiaAdd();
  void DfFail();
  void DfRepeat();
  void RepeatDFOff();

  // The menu of hundreds and the spawn speed.
  void EnterDFMenu();
  void DFMenuUpdate();
  void EnterDFStageButton(int level);
  void EnterDFStageRe();
  void SponSpeed4xButton();

  // The Guardians' posts.
  void HoldPosON();
  void HoldOff();
  void AllHoldOff();
  void AllLoadHoldUnit();

  // Side trips.
  void GoOffense();
  void OffenseClear();
  void OffencClear();
  void OffensePortalStart();
  void FairyPortalStart();
  void alskdjfa();

 private:
  // How long the loading cover hides a change of map.
  static constexpr float kShortCover = 1.5f, kLongCover = 2.5f;

  void nightFalls();
  void coverRunStart();
  void endRun();
  CrystalFSM& crystal() const;
  void moveCrystal(Vec2 to);
  void restoreCrystal();
  void coverFor(float time);
  void showPortals(bool shown);
  void showNight();

  Routine setUpWave();
  void planWave();
  // Each returns how many kinds it put into the preview.
  int planSurprise();
  int planFromTable();
  void takeDigitsOf(int level);
  void previewKind(int row, int id);
  void hidePreview();
  void abandonWave();

  int drawKind();
  bool fieldIsFull() const;
  void showLiveCount();
  void spawnStep(bool boss);
  void pauseStep();
  void placeEnemy(int id, Vec2 at, bool boss);
  Routine watchdog();

  void beginSearch();
  Routine searchForLastEnemies();
  void advanceNight();
  void saveNight(int best);
  Routine countDownToNextWave();
  void moveToNextMap();
  void recoverHero();
  void beginRepeating();
  void countRepeatClear();
  void showRepeatMode();

  void buildMenu();
  float speedFactor() const;
  void release(UnitFSM& guardian);

  void resumeSideTrips();
  void charge(SideTrip& trip, const std::string& readyText);
  void showSideTrips();
  void hideSideTrips();
  Routine enterDungeon();
  void leaveDungeon();

  RoutineId search_, setUp_, countdown_, nextMap_, dungeonEntry_, recovery_;
  unsigned chainEra_ = 0;  // a chain that began in an earlier era stops at its next tick
  int clearReward_ = 0;    // diamonds not yet claimed
};

}  // namespace vigil
