// DefenceManager: winning a night, losing it, and repeating it.
#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/player_params.h"
#include "game/core/saturating.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/summon/gamble_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "game/stages/modes/night_rules.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/text_ids.h"

namespace vigil {
namespace {

constexpr float kSearchPoll = 1.5f;
constexpr float kDungeonExitDelay = 0.2f;
constexpr float kNextMapDelay = 2;
constexpr int kMostRepeats = 100;
constexpr int kDiamondsPerNight = 10;
constexpr int kRecoveryRegeneration = 50;
constexpr float kRecoveryTime = 6.5f;

}  // namespace

// Counts one kill. The kill that fills the quota starts the search for stragglers, and until the
// night is cleared every kill also calls for the next spawn.
void DefenceManager::AllEnemyDie() {
  if (!dfOnOff) return;
  showLiveCount();
  if (++unitDie >= sponCount) beginSearch();
  if (!clear) EnemySummon();
}

void DefenceManager::beginSearch() {
  if (offenseStart || isRunning(search_)) return;
  // Spawning pauses here, since the search ends only when the live list is empty.
  sponMonBreak = true;
  search_ = start(searchForLastEnemies());
}

// The wait comes before the check, so a night is cleared 1.5 seconds after the quota is met at the
// earliest.
Routine DefenceManager::searchForLastEnemies() {
  do {
    co_await seconds(kSearchPoll);
  } while (!MonsterManager::instance->enemies.empty());
  ClearLevel();
}

void DefenceManager::ClearLevel() {
  sponStageOn = false;
  if (clear) return;
  clear = true;
  // This has to be asked before advanceNight raises dfLevel, as it concerns the night just won.
  const bool endsMap = night::endsMap(dfLevel) && !offenseOn;
  TutorialManager::instance->MissonCountAddUpdate(missionEvent::kNightCleared);
  if (repeatDF) {
    countRepeatClear();
  } else {
    repeatCount = 0;
    if (!offenseOn) advanceNight();
  }
  // Clearing an earlier night again does not lower the best one.
  saveNight(std::max(bestDfLevel, dfLevel));

  partyDie = unitDie = 0;
  sponMonBreak = true;
  takeDigitsOf(dfLevel);
  EnemyOffAll();
  restoreCrystal();
  showLiveCount();
  // With MaxAutoCount at 2 the next wave is set up after three seconds, so the change of map at
  // two seconds comes before it.
  if (endsMap) nextMap_ = after(kNextMapDelay, [this] { moveToNextMap(); });
  if (offenseOn) dungeonEntry_ = after(kDungeonExitDelay, [this] { leaveDungeon(); });
  AutoNextStage();
}

void DefenceManager::advanceNight() {
  // The reward is for the night just cleared, so it is taken before the level rises: night 7 gives
  // 70 diamonds.
  clearReward_ = satMul(dfLevel, kDiamondsPerNight);
  dfLevel = satAdd(dfLevel, 1);
  if (TutorialManager::instance->introing || !dfOnOff) return;
  clearRewardText->setNumber(clearReward_);
  clearRewardButton->interactable = true;
  UIManager::instance->dfLevelClearScreen->setActive(true);
}

void DefenceManager::DFClearDiaAdd() {
  clearRewardButton->interactable = false;
  if (clearReward_ == 0) return;
  // The amount is zeroed as it is paid, so the diamonds and the summon card come once for each
  // reward.
  CostManager::instance->AddToDia(std::exchange(clearReward_, 0));
  GambleManager::instance->AddToSummonCard(1);
}

void DefenceManager::saveNight(int best) {
  bestDfLevel = best;
  WriteJson::instance->SetInt("DfLevel", dfLevel);
  WriteJson::instance->SetInt("BestDfLevel", bestDfLevel);
  showNight();
}

void DefenceManager::AutoNextStage() {
  // Only the first call gets through while autoNext is set, so two countdowns cannot run at once.
  if (std::exchange(autoNext, true) || !dfOnOff) return;
  if (TutorialManager::instance->introing) return TutorialManager::instance->IntroTutoReceive();
  countdown_ = start(countDownToNextWave());
}

Routine DefenceManager::countDownToNextWave() {
  // Zero is shown for a second as well, so a count of 2 takes three seconds.
  for (int left = MaxAutoCount; left >= 0; --left) {
    AutoStageCountText->setNumber(left);
    co_await seconds(1);
  }
  UIManager::instance->dfLevelClearScreen->setActive(false);
  NextLevelSet();
}

void DefenceManager::moveToNextMap() {
  tellCostInfo(costInfo::kNextMap);
  coverFor(kShortCover);
  // Map 0 is the home map, so the result is held at 1 or above.
  curSetMap = std::max(night::mapOf(dfLevel, random()), 1);
  SetMap(curSetMap);
}

void DefenceManager::DfFail() {
  if (dfFailing || !dfOnOff) return;
  abandonWave();
  dfFailing = true;
  // Clearing nextLevelON means that repeat mode cannot be left until a night has been won again.
  sponMonBreak = nextLevelON = false;
  UIManager& ui = *UIManager::instance;
  ui.dfRepeatScreen->setActive(false);
  ui.dfNightScreen->setActive(true);
  RepeatEff->setActive(false);
  restoreCrystal();

  // A defeat in the gold dungeon leaves the night where it was and does not start repeat mode.
  if (!offenseOn) {
    dfLevel = night::afterFailure(dfLevel);
    beginRepeating();
    tellInfo(info::kDefenceFailed);
  }
  if (offenseOn && !offenseStart) leaveDungeon();
  // The dungeon's entry goes on, and keeps its red crystals.
  if (!offenseStart) EnemyOffAll();
  // The wave is set up only after dfLevel has been moved back, so it is built for the night to be
  // repeated.
  NextLevelSet();
  recoverHero();
  saveNight(dfLevel);
}

void DefenceManager::recoverHero() {
  battlefield::stopHero();
  battlefield::placeHero(battlefield::kHeroHomeSpot);
  battlefield::hero().get<PlayerParams>()->HPFullRecovery();
  StageManager::instance->hpHomeRe = kRecoveryRegeneration;
  // An earlier timer is stopped so that it cannot cut short the 6.5 seconds of faster recovery
  // that begin now.
  stop(recovery_);
  recovery_ = after(kRecoveryTime, [] { StageManager::instance->hpHomeRe = 1; });
}

void DefenceManager::DfRepeat() {
  if (dfFailing) return;
  if (offenseOn) return tellCostInfo(costInfo::kUnavailableInDungeons);
  beginRepeating();
  tellInfo(info::kRepeatNight);
  UIManager::instance->dfRepeatScreen->setActive(false);
}

void DefenceManager::beginRepeating() {
  repeatDF = true;
  showRepeatMode();
}

void DefenceManager::countRepeatClear() {
  ++repeatCount;
  // This must be set before RepeatDFOff is called below, which refuses to end repeat mode without
  // it.
  nextLevelON = true;
  showRepeatMode();
  if (repeatCount <= kMostRepeats) return;
  repeatCount = 0;
  RepeatDFOff();
}

void DefenceManager::RepeatDFOff() {
  if (!nextLevelON) return tellInfo(info::kRepeatLocked);
  if (dfFailing || StageManager::instance->necDead) return;
  repeatDF = nextLevelON = false;
  showRepeatMode();
  tellInfo(info::kNextNightOpen);
}

void DefenceManager::showRepeatMode() {
  repeatCountText->setText(fmt::format("{}/{}", repeatCount, kMostRepeats));
  RepeatOffButton->setActive(!repeatDF);
  RepeatEff->setActive(repeatDF && nextLevelON);
  UIManager::instance->dfStageRepeatScreen->setActive(repeatDF);
}

}  // namespace vigil
