// StageManager knows which map the party is on and takes it from one to the next. It also keeps the stage list with
// its grades and frontiers, and runs a field stage: the clock, the kill target, the clear and auto-repeat.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_data.h"

namespace vigil {

struct Sprite;

class StageManager : public Manager<StageManager> {
 public:
  struct StageClass {
    struct Monster {
      int monsterId = 0;
      int monsterAmount = 0;
    };
    int stageObjId = 0;  // index into stageObjs; also chooses the music
    std::vector<Monster> monsters;
    int bossId = 0;
    int stageNum = 0;
  };

  // Home, the ten areas and the fairy town.
  static constexpr int kMapCount = 12;

  // Tables, read as the manager is created.
  std::vector<StageClass> stages;           // by map id
  std::vector<std::string> StageGradeName;  // by grade; the last names every grade above 5
  int timeAttMaxSec = 0;
  int fairyTownMaxSec = 0;

  // Where the party is.
  int curStageId = kHomeMap;
  int hpHomeRe = 1;          // multiplies the party's regeneration
  bool fairyTownOn = false;  // a visit from the defence is under way
  bool necDead = false;      // the hero lies dead outside the defence
  bool portalClose = false;  // the stage list refuses to open
  bool tutoHomeClose = false;
  bool homeLoad = false;  // a travel home is under way
  bool secondBossSummon = false;
  int homeButtoncoolTime = 0;
  int homeButtoncoolTimeMax = 15;
  bool loadingCancle = false;  // the defence that follows this travel keeps its loading picture
  int loadingImgNum = 0;

  // Grades and frontiers.
  int stageGrade = 1;       // selected in the list
  int curstageGrade = 1;    // of the running or last stage
  int stageLimit = 1;       // the selected grade's frontier; 31 once all its stages are cleared
  int stageGradeLimit = 1;  // the highest grade unlocked
  bool stageUpLock = false;
  bool checkStage = false;  // auto-repeat
  const StageClass* curStage = nullptr;
  std::vector<StageData> stageslots;

  // The running stage.
  int timeAttSec = 0;
  int enemyCountNum = 60;
  int die = 0;
  int curReward = 0;  // stones not yet paid
  int AutoNextSec = 10;

  // From the scene.
  std::vector<Object*> stageObjs;  // the maps, hidden until they are travelled to
  Object* newPortal = nullptr;     // the field stages' exit
  std::function<StageData(const StageClass&)> stage;
  Label* stageGradeText = nullptr;
  Label* chosenStageText = nullptr;
  Object* CheckStageImage = nullptr;
  Button* homeButton = nullptr;
  Label* homeButtonText = nullptr;
  Button* nextStageButton = nullptr;
  Object* blackScreen = nullptr;
  std::vector<const Sprite*> loadingImg;
  Image* loadingImgSpot = nullptr;
  Label* enemyCountText = nullptr;
  Label* timeAttStageText = nullptr;
  Label* timeAttRewardText = nullptr;
  Button* timeAttRewardButton = nullptr;
  Label* AutoSec = nullptr;
  Label* autoNextNote = nullptr;  // where a language names the seconds in a sentence

  void onCreate() override;
  void onStart() override;

  // The list and its grades.
  void UpdateStage(int Grade, int Limit = 0);
  static Color RarityColor(int grade);
  void StageGradeUp();
  void StageGradeDown();
  void StageLockOn(int Grade, int Limit);
  void SaveEnterCurStage(const StageClass& stageClass);
  void EnterCurStage();
  void CheckAutoStage();

  // Travel.
  void WayPoint(const StageClass& stageClass);
  void HomeTown();
  void ReturnDf();
  void TotoStageGo();
  void ReadyToFairyTown();
  void GoToFairyTown();
  void LoadbossButtonButtonsTimeStart();
  void LoadhomeButtonButtonsTimeStart();
  void BGMChange();
  // Covers the screen until hideLoadingCover(), whose timer a later cover takes over.
  void showLoadingCover(int picture);
  void hideLoadingCover(float delay);
  int drawLoadingPicture();
  // Ends whatever runs on the current map and takes it off the field. Every travel begins with this.
  void leaveMap();

  // The run.
  void AllEnemyDie();
  void TimeAttClear();
  void TimeAttReward();
  void AutoNextStage();
  void AutoNextGrade();
  void AutoNextStageCancle();

 private:
  void buildList();
  int frontierOf(int grade) const;
  // `separator` stands between the name and the number of a grade above 5.
  std::string gradeTitle(std::string_view separator) const;
  bool gradeMayChange() const;
  void selectGrade(int grade);
  Routine StageUpLockSec();
  void unlockGrade(int grade);
  void unlockAfterClear();

  void showHudFor(int mapId);
  void travelHome();
  Routine LoadNewStage(int id);
  void arriveAt(const StageClass& row);
  void arriveHome();
  Routine ReStage(float delay);
  Routine LoadhomeButtonButtonsTime();

  Routine BossLevelSec();
  void drawKillTarget();
  void showEnemiesLeft();
  Routine TimeAttSec();
  void repeatStage();
  void payReward();
  void offerNextStage();
  Routine AutoNextStageSec();
  Routine AutoNextGradeSec();
  Routine countDownTo(std::function<void()> travel);

  RoutineId load_, cover_, clock_, clear_, homeCooldown_, autoNext_;
  bool unlockDue_ = false;
};

}  // namespace vigil
