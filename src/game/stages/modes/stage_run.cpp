// StageManager: the race through a field stage, its clear and what follows it.
#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/core/saturating.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/placeholder.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int kFewestKills = 50;
constexpr int kKillSpread = 20;
constexpr int kFrontierRewardFactor = 5;
constexpr float kClearPause = 3;
constexpr int kAutoNextSeconds = 10;

}  // namespace

// The seconds left live in a member, so repeatStage() can refill them while this routine keeps
// running. Going home stops this very routine through leaveMap(), so HomeTown() has to stay the
// last step.
Routine StageManager::BossLevelSec() {
  while (timeAttSec > 0) {
    BossLevelManager::instance->showClock(timeAttSec);
    co_await seconds(1);
    --timeAttSec;
  }
  tellInfo(info::kTimeIsUp);
  HomeTown();
}

// The target grows with the map that the party is on as it is drawn: on a travel, the one being left.
void StageManager::drawKillTarget() {
  // In stage 7 this draws from range(57, 77). The boss level's id is not a measure of difficulty
  // and adds nothing.
  const int fewest = kFewestKills + (curStageId == kBossLevelMap ? 0 : curStageId);
  enemyCountNum = random().range(fewest, fewest + kKillSpread);
}

void StageManager::showEnemiesLeft() {
  enemyCountText->setActive(true);
  enemyCountText->setText(texts().textInfo[info::kEnemiesLeftPrefix] +
                          std::to_string(std::max(enemyCountNum - die, 0)));
}

// Kills made while a clear is still running are counted but not acted upon. As `die` was reset
// when the clear began, they count towards the target of a repeat.
void StageManager::AllEnemyDie() {
  if (!isFieldStage(curStageId) || DefenceManager::instance->dfOnOff) return;
  ++die;
  if (isRunning(clear_)) return;
  showEnemiesLeft();
  if (die < enemyCountNum) return;
  TimeAttClear();
  die = 0;
  enemyCountText->setActive(false);
  BossLevelManager::instance->repeatStageText->setActive(false);
}

void StageManager::TimeAttClear() {
  const bool atFrontier = curstageGrade == stageGradeLimit && curStageId == stageLimit;
  // Must be reckoned before unlockAfterClear() moves the frontier. Stage 12 at grade 3 pays 12 + 3
  // = 15 stones, or 12 + 3 * 5 = 27 at the frontier.
  curReward = satAdd(curStageId, satMul(curstageGrade, atFrontier ? kFrontierRewardFactor : 1));
  timeAttStageText->setText(fmt::format("{} - {}", gradeTitle(""), stageLimit));
  timeAttRewardText->setNumber(curReward);
  timeAttRewardButton->interactable = !checkStage;
  UIManager::instance->timeAttClearScreen->setActive(true);
  unlockDue_ = true;
  clear_ = start(TimeAttSec());
}

// With auto-repeat and a ticket the run is paid and starts over in place. With auto-repeat but no
// ticket the reward is dropped and the party goes home. Without auto-repeat the party goes home
// too, but the screen stays with its reward until the button, or the next travel to a field stage,
// pays it.
Routine StageManager::TimeAttSec() {
  co_await seconds(kClearPause);
  // Comes before repeatStage(), whose offer of the next stage reads the new frontier.
  unlockAfterClear();
  if (checkStage && CostManager::instance->timeAttTicket >= 1) {
    payReward();
    co_await seconds(1);
    repeatStage();
    co_return;
  }
  if (checkStage) {
    tellCostInfo(costInfo::kOutOfTickets);
    curReward = 0;
    UIManager::instance->timeAttClearScreen->setActive(false);
  }
  UIManager::instance->ReviewOpenCount();
  HomeTown();
}

// No travel takes place: the map stays, the clock's routine goes on with fresh seconds, and the
// ticket that WayPoint() would take is taken here.
void StageManager::repeatStage() {
  CostManager::instance->SubTimeAtt(1);
  BossLevelManager::instance->repeatStageText->setActive(true);
  BossLevelManager::instance->showTicketsLeft(CostManager::instance->timeAttTicket);
  tellCostInfo(costInfo::kRepeatWithTicket);
  drawKillTarget();
  showEnemiesLeft();
  timeAttSec = timeAttMaxSec;
  offerNextStage();
}

void StageManager::TimeAttReward() {
  if (!checkStage) payReward();
}

void StageManager::payReward() {
  UIManager::instance->timeAttClearScreen->setActive(false);
  // Emptying the sum as it is read lets several places call this without paying twice.
  const int stones = std::exchange(curReward, 0);
  if (stones == 0) return;
  CostManager::instance->AddToMithril(stones);
  CostManager::instance->AddMithrilAni(stones);
}

// The automatic next stage asks no questions, so it is offered only where the stage list would lead there too.
void StageManager::offerNextStage() {
  // With everything cleared the limit is 31, but the smaller value, 30, keeps the last field stage
  // from leading on to the fairy town.
  nextStageButton->setActive(!portalClose && curStageId < std::min(stageLimit, kLastFieldStage));
}

void StageManager::AutoNextStage() {
  stop(autoNext_);
  autoNext_ = start(AutoNextStageSec());
}

Routine StageManager::AutoNextStageSec() {
  // The function is passed by value, so the waiting routine owns it after this call has returned.
  // The next stage is worked out when the countdown ends.
  return countDownTo([this] {
    if (!necDead) WayPoint(stages[curStageId + 1]);
  });
}

void StageManager::AutoNextGrade() {
  stop(autoNext_);
  autoNext_ = start(AutoNextGradeSec());
}

Routine StageManager::AutoNextGradeSec() {
  return countDownTo([this] {
    homeLoad = true;
    WayPoint(stages[kHomeMap]);
    // Takes effect on arrival, when LoadNewStage() copies it to curstageGrade and looks up its
    // frontier.
    stageGrade = satAdd(stageGrade, 1);
    tellInfo(info::kDifficultyAdjusted);
  });
}

// Only for as long as the party stays in a field stage.
Routine StageManager::countDownTo(std::function<void()> travel) {
  Object* screen = UIManager::instance->StageBossClearScreen;
  const auto inStage = [this] { return isFieldStage(curStageId) && !homeLoad; };
  // Shows 10 down to 0, a second each, so eleven seconds pass. Leaving the field stages or setting
  // homeLoad ends it early, hence the second check before travelling.
  for (AutoNextSec = kAutoNextSeconds; AutoNextSec >= 0 && inStage(); --AutoNextSec) {
    screen->setActive(true);
    AutoSec->setNumber(AutoNextSec);
    autoNextNote->setText(fillText(texts().label("stageLevelClearDescription02"), AutoNextSec));
    co_await seconds(1);
  }
  screen->setActive(false);
  if (inStage()) travel();
}

void StageManager::AutoNextStageCancle() {
  stop(autoNext_);
  // A stopped routine does not reach its own closing line, so the screen is hidden here.
  UIManager::instance->StageBossClearScreen->setActive(false);
}

}  // namespace vigil
