// StageManager: leaving one map and building the next behind the loading cover.
#include <span>

#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/skills/aura_manager.h"
#include "game/core/presentation/sorting_order.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/time_text.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr Vec2 kPortalReach{15, 19};
constexpr Vec2 kStepFromPortal{0, -0.5f};

// Goes by the map object, not the map id, so stages that share a map share its music.
void playMusicOf(const StageManager::StageClass& row) {
  constexpr std::array kDarkMaps{4, 5, 7, 10};
  SoundManager& sound = *SoundManager::instance;
  if (row.stageObjId == 0) return sound.BgmCastle();
  if (std::ranges::count(kDarkMaps, row.stageObjId) > 0) return sound.BgmDark();
  sound.Bgm();
}

}  // namespace

void StageManager::BGMChange() {
  if (curStageId != kBossLevelMap) playMusicOf(stages[curStageId]);
}

// The one way onto another map. A field stage costs a ticket, and without one the call returns
// before anything has changed. Otherwise the old map is cleared first, since leaveMap() hides
// labels that showHudFor() then shows, and LoadNewStage() does the rest over time behind the
// cover.
void StageManager::WayPoint(const StageClass& stageClass) {
  const int id = stageClass.stageNum;
  if (isFieldStage(id)) {
    if (CostManager::instance->timeAttTicket < 1) return tellCostInfo(costInfo::kNotEnoughTickets);
    CostManager::instance->SubTimeAtt(1);
    fairyTownOn = false;
  }
  // Stays set on the way home, where arriveHome() takes it as the sign to resume the defence.
  // Travelling to a field stage clears it.
  if (id == kFairyTownMap) fairyTownOn = true;
  BossLevelManager::instance->endRun();
  leaveMap();
  showHudFor(id);
  const int picture = drawLoadingPicture();
  // Remembered for the defence that follows, so that it can go on with the same picture.
  if (loadingCancle) loadingImgNum = picture;
  showLoadingCover(picture);
  load_ = start(LoadNewStage(id));
}

void StageManager::leaveMap() {
  // Stopping load_ lets a new travel replace one that is still under way. The countdown in
  // autoNext_ is not stopped here; it ends by itself once it sees the party gone or homeLoad set.
  for (const RoutineId routine : {load_, clock_, clear_, homeCooldown_}) stop(routine);
  // A stage that was cleared a moment ago still counts.
  if (unlockDue_ && checkStage) payReward();
  // curStageId and curstageGrade still describe the map being left, which is what the frontier is
  // compared with.
  if (unlockDue_) unlockAfterClear();
  die = 0;
  // A fallen hero is on his way already, and must not be sent home again from where he arrives.
  necDead = false;
  // Reopens the list unless tutoHomeClose forbids it. Arriving on a field stage or in the fairy
  // town closes it again for the cooldown.
  portalClose = tutoHomeClose;
  MonsterManager::instance->stageBossSummoning = false;

  homeButton->setActive(false);
  homeButtonText->setText("");
  enemyCountText->setActive(false);
  BossLevelManager::instance->repeatStageText->setActive(false);
  BossLevelManager::instance->hideClock();
  nextStageButton->setActive(false);
  UIManager::instance->StageScreen->setActive(false);
  UIManager::instance->timeAttREScreen->setActive(false);

  DefenceManager::instance->leaveHome();
  newPortal->setActive(false);
  battlefield::hideTagged(tag::kMap);
  battlefield::stopHero();
  battlefield::dismissEnemies();
  battlefield::hideLeftovers();
}

// Runs while curStageId is still the old map, so the kill target is drawn from that one. Home has
// no target and keeps the labels hidden as leaveMap() left them.
void StageManager::showHudFor(int mapId) {
  BossLevelManager& hud = *BossLevelManager::instance;
  hud.showTicketsLeft(CostManager::instance->timeAttTicket);
  if (mapId == kHomeMap) return;

  drawKillTarget();
  const bool fairyTown = mapId == kFairyTownMap;
  CostManager::instance->TextInfoScreen02(
      texts().textInfo[fairyTown ? info::kCollectGems : info::kEliminateAllEnemies]);
  if (fairyTown) {
    hud.curTicketCountText->setActive(false);
    UIManager::instance->FairyTomwREScreenClose();
    return;
  }
  showEnemiesLeft();
  hud.repeatStageText->setActive(checkStage);
  // The last clear's screen closes, and what it still offered is not lost.
  payReward();
}

// The fairy town skips the first wait and the change of music, so it is reached after one second,
// other maps after two. The cover lifts a second after arrival, by when heroes and monsters are in
// place.
Routine StageManager::LoadNewStage(int id) {
  if (id != kFairyTownMap) {
    co_await seconds(1);
    playMusicOf(stages[id]);
  }
  stageObjs[stages[id].stageObjId]->setActive(true);
  co_await seconds(1);

  // Monsters take their stats from the current map, so it changes first.
  curStageId = id;
  homeLoad = false;
  // The frontier belongs to the selected grade, so it is looked up again if the grade changed
  // since the last stage. The comparison has to precede the assignment below.
  if (curstageGrade != stageGrade) stageLimit = frontierOf(stageGrade);
  curstageGrade = stageGrade;
  hideLoadingCover(1);
  if (id == kHomeMap) {
    arriveHome();
  } else {
    arriveAt(stages[id]);
  }
  battlefield::hero().get<PlayerParams>()->HPFullRecovery();
  battlefield::hideCoins();
}

void StageManager::arriveAt(const StageClass& row) {
  const bool fairyTown = row.stageNum == kFairyTownMap;
  MonsterManager& spawner = *MonsterManager::instance;
  std::span monsters(row.monsters);
  // The fairy town brings one kind, drawn from its row: a span of length 1 at a random index. The
  // loop below then serves both cases.
  if (fairyTown) monsters = monsters.subspan(random().range(0, int(monsters.size())), 1);
  for (const StageClass::Monster& monster : monsters) spawner.MonsterSpon(monster.monsterId, monster.monsterAmount);
  spawner.BossSpon(row.bossId);
  if (!fairyTown) {
    newPortal->setPosition(random().offset(kPortalReach.x, kPortalReach.y));
    newPortal->setActive(true);
    newPortal->get<SortingOrder>()->ResetRecheck();
    // The hero is placed relative to the portal, so the portal needs its random position first.
    battlefield::placeHero(newPortal->position() + kStepFromPortal);
  }
  battlefield::gatherGuardians(battlefield::Posts::Leave);
  spawner.EventChestUnitSpon();
  LoadbossButtonButtonsTimeStart();
  LoadhomeButtonButtonsTimeStart();
  hpHomeRe = 1;
  // Set before the clock starts, for BossLevelSec() would send the party home at once if it found
  // no seconds.
  timeAttSec = fairyTown ? fairyTownMaxSec : timeAttMaxSec;
  clock_ = start(BossLevelSec());
}

void StageManager::arriveHome() {
  DefenceManager& defence = *DefenceManager::instance;
  battlefield::placeHero(battlefield::kHeroHomeSpot);
  battlefield::gatherGuardians(battlefield::Posts::Keep);
  battlefield::hideLeftovers();
  battlefield::dismissEnemies();
  defence.restoreTown();
  defence.AllLoadHoldUnit();
  if (BossLevelManager::instance->homeButtoncoolTime <= 0) BossLevelManager::instance->LoadButtonsTimeStart();
  // Clearing the flag while reading it resumes the defence once for each visit, at the level it
  // stood at; later homecomings stay in the town.
  if (std::exchange(fairyTownOn, false)) defence.EnterDFStage(defence.dfLevel);
}

// Also called when the clock runs out. A visit to the fairy town goes back to the defence, a
// running defence ends in its own way without a travel, and anything else travels home.
void StageManager::HomeTown() {
  if (curStageId == kFairyTownMap) return ReturnDf();
  if (DefenceManager::instance->dfOnOff) {
    DefenceManager::instance->DfHome();
    AuraManager::instance->bindToHero();
  } else {
    travelHome();
  }
}

void StageManager::ReturnDf() {
  // Has to be set before the travel, as WayPoint() reads it when it draws the picture.
  loadingCancle = true;
  travelHome();
}

void StageManager::travelHome() {
  // Set before the travel so that a running countdown to the next stage gives up instead of
  // starting a second one.
  homeLoad = true;
  WayPoint(stages[kHomeMap]);
  // Has to follow WayPoint(), since leaveMap() sets the flag from tutoHomeClose.
  portalClose = false;
  AuraManager::instance->bindToHero();
}

void StageManager::TotoStageGo() { WayPoint(stages[1]); }

void StageManager::ReadyToFairyTown() { UIManager::instance->FairyTomwREScreenOpen(); }

void StageManager::GoToFairyTown() {
  DefenceManager::instance->FairyPortalStart();
  WayPoint(stages[kFairyTownMap]);
}

void StageManager::LoadbossButtonButtonsTimeStart() { MonsterManager::instance->NextStageBossSpon(); }

// Closes the stage list and holds back the home button for homeButtoncoolTimeMax seconds, so the
// party can't leave the moment it arrives.
void StageManager::LoadhomeButtonButtonsTimeStart() {
  homeButtoncoolTime = homeButtoncoolTimeMax;
  portalClose = true;
  stop(homeCooldown_);
  homeCooldown_ = start(LoadhomeButtonButtonsTime());
}

Routine StageManager::LoadhomeButtonButtonsTime() {
  homeButton->interactable = false;
  while (homeButtoncoolTime > 0) {
    co_await seconds(1);
    // The button appears after the first second, still disabled, with the remaining time beside
    // it.
    homeButton->setActive(!tutoHomeClose);
    homeButtonText->setText(minutesAndSeconds(--homeButtoncoolTime));
  }
  if (!tutoHomeClose) portalClose = false;
  homeButtonText->setText("");
  homeButton->interactable = true;
  // Comes last because the offer depends on portalClose.
  offerNextStage();
}

int StageManager::drawLoadingPicture() { return random().range(0, int(loadingImg.size())); }

void StageManager::showLoadingCover(int picture) {
  // A timer left from the previous cover would otherwise lift this one too early.
  stop(cover_);
  loadingImgSpot->sprite = loadingImg[picture];
  blackScreen->setActive(true);
}

void StageManager::hideLoadingCover(float delay) {
  // The latest delay counts: an earlier one is dropped, not added.
  stop(cover_);
  cover_ = start(ReStage(delay));
}

Routine StageManager::ReStage(float delay) {
  co_await seconds(delay);
  blackScreen->setActive(false);
}

}  // namespace vigil
