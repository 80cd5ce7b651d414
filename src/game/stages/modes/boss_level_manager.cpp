/*
 * Runs a boss level from ticket to return. WayPoint spends the ticket, ends any earlier run and
 * starts two routines side by side: the clock and the loading, which brings in the boss, its
 * escort, the party and the portal. RewardScreen books a win and schedules the departure, while
 * the clock leads to GoHome by itself when time runs out. Both ways pass through endRun, which
 * resets the state they share. The chosen level, the limit and the portal's cooldown are kept in
 * the save.
 */
#include "game/stages/modes/boss_level_manager.h"

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/tags.h"
#include "game/core/presentation/sorting_order.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/countdown.h"
#include "game/core/save/write_json.h"
#include "game/core/time_text.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/diamond_prices.h"
#include "game/core/wallet/info_line.h"
#include "game/stages/field/portal.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/monster_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "game/stages/modes/unit_kind.h"
#include "game/texts/translation_manager.h"
#include "platform/assets.h"

namespace vigil {
namespace {

constexpr int kEscortSize = 50;
constexpr int kStatLevelsPerLevel = 10;
constexpr Vec2 kArrivalReach{16, 20};
constexpr float kLeaveDelay = 7;
constexpr float kShakeStep = 0.04f;
// A hundred steps of 0.04 seconds make a shake of about four seconds.
constexpr int kShakeSteps = 100;

// The first clear of level 5 is worth 105 diamonds.
int firstClearReward(int level) { return satAdd(level, 100); }

}  // namespace

void BossLevelManager::onCreate() {
  const Data rows = assets().data("data/boss_levels.json")["rows"];
  for (const Data& row : rows.items()) bossStages.push_back({readUnitKind(row["boss"]), readUnitKind(row["escort"])});
  // LoadNewStage draws a random row from this list, so it must not be empty.
  if (bossStages.empty()) rows.fail("there must be a boss");
}

void BossLevelManager::onStart() {
  WriteJson& save = *WriteJson::instance;
  // Levels count from 1, so a saved zero or negative number is lifted to 1.
  bossLevel = std::max(save.GetInt("bossLevel"), 1);
  bossLevelLimit = std::max(save.GetInt("bossLevelLimit"), 1);
  homeButtoncoolTime = std::clamp(save.GetInt("BossLevelCoolTime"), 0, homeButtoncoolTimeMax);
  showLevel();
}

void BossLevelManager::showLevel() {
  bossLevelText->setNumber(bossLevel);
  // Only the level at the limit still has a reward to give. With the limit at 5, level 5 shows 105
  // and level 4 shows 0.
  bossLevelRewardText->setNumber(bossLevel == bossLevelLimit ? firstClearReward(bossLevel) : 0);
  bossLevelLimitText->setText(texts().textInfo[info::kMaxLevelPrefix] + std::to_string(bossLevelLimit));
}

void BossLevelManager::saveLevel(int level) {
  bossLevel = level;
  WriteJson::instance->SetInt("bossLevel", bossLevel);
  showLevel();
}

void BossLevelManager::BossLevelOpen() {
  showLevel();
  BossLevelScreen->setActive(true);
}

void BossLevelManager::WayPoint() {
  CostManager& wallet = *CostManager::instance;
  // The ticket is checked before anything changes, so a refusal leaves the current state as it
  // was.
  if (wallet.bossArenaTicket < 1) return tellCostInfo(costInfo::kNotEnoughTickets);
  wallet.SubBossArenaTicket(1);
  homeButtoncoolTime = homeButtoncoolTimeMax;
  BossLevelScreen->setActive(false);

  StageManager& travel = *StageManager::instance;
  // This must come before the new values are set and the routines started, since it zeroes
  // stageGrade and curStageId and stops the clock and the loading.
  endRun();
  travel.leaveMap();
  battlefield::hideCoins();
  battlefield::hideTagged(tag::kGrave);
  travel.showLoadingCover(travel.drawLoadingPicture());
  travel.curStageId = kBossLevelMap;
  stageGrade = 1;
  // Boss level 3 gives its monsters stat level 30.
  curStageId = satMul(bossLevel, kStatLevelsPerLevel);
  showTicketsLeft(wallet.bossArenaTicket);
  // The clock starts together with the loading, so the second spent behind the cover counts
  // against the time limit.
  clock_ = start(BossLevelSec());
  load_ = start(LoadNewStage());
}

Routine BossLevelManager::LoadNewStage() {
  co_await seconds(1);
  BossLevelBG->setActive(true);
  // The row is drawn at random whatever the level is; the level tells only in curStageId. Boss and
  // escort come from the same row.
  const BossLevelClass& row = bossStages[random().range(0, int(bossStages.size()))];
  MonsterManager::instance->LevelBossSpon(row.bossId);
  MonsterManager::instance->BossLevelMonsterSpon(row.monsterId, kEscortSize);
  // The hero has to be placed first, because the Guardians and the portal are both positioned from
  // where he stands.
  battlefield::placeHero(random().offset(kArrivalReach.x, kArrivalReach.y) - Vec2{0, 0.5f});
  battlefield::gatherGuardians(battlefield::Posts::Leave);
  PortalSummon();
  StageManager::instance->hpHomeRe = 1;
  StageManager::instance->hideLoadingCover(0);
  SoundManager::instance->BgmBoss();
  // endRun does not stop the shake. It ends by itself once stageGrade is 0.
  start(CameraShake());
}

void BossLevelManager::PortalSummon() {
  // The first call marks the run as active, and further calls leave the portal where it is until
  // endRun clears the flag.
  if (std::exchange(levelUpLock, true)) return;
  newPortal->setPosition(battlefield::hero().position() + Vec2{0.5f, 0.5f});
  newPortal->setActive(true);
  newPortal->PortalReset();
  newPortal->object().get<SortingOrder>()->ResetRecheck();
}

// The rest position is the screen manager's, which moves the camera while a tab is open.
Routine BossLevelManager::CameraShake() {
  UIManager& ui = *UIManager::instance;
  for (int step = 0; step < kShakeSteps && stageGrade != 0; ++step) {
    CameraShakeing();
    co_await seconds(kShakeStep);
    ui.GetscreenOpen(ui.screenOpen);
  }
}

void BossLevelManager::CameraShakeing() {
  Object& camera = scene().camera().object();
  // The direction is random and the length is at most shakeAmount. The jitter is added to the
  // current position, so the camera would wander if the caller did not bring it back between
  // steps.
  const Vec2 jitter = normalized(random().offset(1, 1)) * random().real(0, shakeAmount);
  camera.setLocalPosition(camera.localPosition() + jitter);
}

Routine BossLevelManager::BossLevelSec() {
  for (curBossLevelSec = bossLevelSecMax; curBossLevelSec > 0; --curBossLevelSec) {
    showClock(curBossLevelSec);
    co_await seconds(1);
  }
  // Going home is the last step because endRun stops this very routine.
  GoHome();
}

void BossLevelManager::RewardScreen() {
  // Below the limit a win pays nothing but still moves on to the next level.
  if (bossLevel < bossLevelLimit) {
    tellInfo(info::kBossDefeated);
  } else {
    // The reward is worked out before saveLevel raises bossLevel. A win at level 5 with the limit
    // at 5 makes 105 diamonds due, and both numbers become 6.
    rewardDue_ = firstClearReward(bossLevel);
    bossLevelRewardRewardText->setNumber(rewardDue_);
    BossLevelRewardScreen->setActive(true);
    bossLevelLimit = satAdd(bossLevel, 1);
    WriteJson::instance->SetInt("bossLevelLimit", bossLevelLimit);
  }
  saveLevel(satAdd(bossLevel, 1));
  GohomeLate();
}

void BossLevelManager::RewardDiaAdd() {
  // The amount is zeroed as it is paid, so a second press adds nothing.
  if (rewardDue_ > 0) CostManager::instance->AddToDia(std::exchange(rewardDue_, 0));
  BossLevelRewardScreen->setActive(false);
}

void BossLevelManager::ResetBossLevel() {
  if (!canAffordDiamonds(kResetPrice)) return;
  CostManager::instance->SubToDia(kResetPrice);
  // Only the chosen level goes back to 1. The limit stays, so levels cleared before do not pay
  // their first reward again.
  saveLevel(1);
  UIManager::instance->BossLevelResetScreen->setActive(false);
}

void BossLevelManager::GohomeLate() {
  // A departure already under way keeps its time; another call does not start the wait again.
  if (!isRunning(leave_)) leave_ = start(GoHomeSec());
}

Routine BossLevelManager::GoHomeSec() {
  co_await seconds(kLeaveDelay);
  GoHome();
}

void BossLevelManager::GoHome() {
  // This is read before endRun, which clears both signs of a run. The loading counts too, as the
  // flag is not set until the portal appears.
  const bool active = levelUpLock || isRunning(load_);
  endRun();
  if (active) StageManager::instance->HomeTown();
}

// No clock or leave routine may live on to touch a later run.
void BossLevelManager::endRun() {
  // A pending departure means the run was won. It must be checked before the loop below stops that
  // routine.
  if (isRunning(leave_)) after(1, [] { UIManager::instance->ReviewOpenCount(); });
  for (const RoutineId routine : {load_, clock_, leave_}) stop(routine);
  stageGrade = curStageId = 0;
  levelUpLock = false;
  newPortal->SelfDestroy();
}

void BossLevelManager::LoadButtonsTimeStart() {
  // The cooldown is not among the routines that endRun stops, so it runs on through later runs.
  if (!isRunning(cooldown_)) cooldown_ = start(LoadButtonsTime());
}

Routine BossLevelManager::LoadButtonsTime() {
  const auto end = [] { WriteJson::instance->SetInt("BossLevelCoolTime", 0); };
  return countDown({.left = &homeButtoncoolTime, .key = "BossLevelCoolTime", .label = portalText, .onEnd = end});
}

void BossLevelManager::showTicketsLeft(int tickets) {
  curTicketCountText->setActive(true);
  curTicketCountText->setText(texts().textInfo[info::kTicketsLeftPrefix] + std::to_string(tickets));
}

void BossLevelManager::showClock(int secondsLeft) {
  curBossLevelSecText->setActive(true);
  curBossLevelSecText->setText(minutesAndSeconds(secondsLeft));
}

void BossLevelManager::hideClock() { curBossLevelSecText->setActive(false); }

}  // namespace vigil
