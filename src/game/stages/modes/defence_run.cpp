// DefenceManager: its tables, and the beginning and the end of a run.
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/player_params.h"
#include "game/core/presentation/night_set.h"
#include "game/core/presentation/sorting_order.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/field/npc_manager.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/crystal_fsm.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/night_rules.h"
#include "game/stages/modes/stage_manager.h"
#include "game/stages/modes/unit_kind.h"
#include "game/texts/text_ids.h"
#include "platform/assets.h"

namespace vigil {
namespace {

// Goes into StageManager::hpHomeRe when the town is restored; DfLevelStart sets the same field to
// 1 for a run.
constexpr int kTownRegeneration = 15;
constexpr float kFirstWaveDelay = 2;
// During the intro these replace the two values from the table, so DfLevelStart picks one pair or
// the other at each start.
constexpr int kIntroClearSummon = 1;
constexpr int kIntroTamingSummon = 2;

// Refuses zero and negative intervals, because the result becomes the wait between two spawn ticks
// and zero would leave no wait at all.
float readInterval(const Data& entry) {
  if (entry.asFloat() <= 0) entry.fail("an interval must be above 0");
  return entry.asFloat();
}

}  // namespace

// Fills the tables that planWave and NextSpon read. Rows are appended in table order, so a row's
// position in dfLevelClass is the index that takeDigitsOf computes.
void DefenceManager::onCreate() {
  const Data table = assets().data("data/defence.json");
  for (int row = 0; row < night::kTableRows; ++row) {
    std::vector<int>& kinds = dfLevelClass.emplace_back().monsters;
    for (int k = 0; k < night::kKindsPerRow; ++k) kinds.push_back(readUnitKind(table["kinds"].at(row).at(k)));
  }
  normalsponSpeed = readInterval(table["normalWave"]["interval"]);
  normalsponCount = table["normalWave"]["quota"].asInt(1, 1000);
  bosssponSpeed = readInterval(table["bossWave"]["interval"]);
  bosssponCount = table["bossWave"]["quota"].asInt(1, 1000);
  // Despite the name this is held against a roll of 0 to 9, not a percentage: a 3 lets four ticks
  // in ten spawn once the quota is used up.
  curclearSummonPercent = table["spawnBeyondQuota"].asInt(0, 9);
  curtamingSummonPercent = table["spawnOnTaming"].asInt(0, 9);
  offenseGold = table["dungeonGold"].asInt(1, 1000);
  sponSpeed = sponSpeedOrg = normalsponSpeed;
  sponCount = normalsponCount;
}

void DefenceManager::onStart() {
  WriteJson& save = *WriteJson::instance;
  // The higher of the two saved nights wins, with 1 as the floor: 40 and 55 in the save make both
  // fields 55.
  dfLevel = bestDfLevel = std::max({save.GetInt("DfLevel"), save.GetInt("BestDfLevel"), 1});
  showNight();
  buildMenu();
  resumeSideTrips();
  moveCrystal(df_crystalSpot);
  SetMap(0);
  cur_dfMaps[0]->get<NightSet>()->DayTimeSetObjs();
  start(watchdog());
}

// Starts a run, also from the middle of another one, which is ended first. The night is settled
// before anything that depends on it: the labels, the map and the first wave. While guardians'
// positions are being placed the call is refused with a message.
void DefenceManager::DfLevelStart(int level) {
  if (holdPosOnOff) return tellInfo(info::kCannotBeginDuringPlacement);
  endRun();
  // Has to follow endRun, which clears this flag; with it off, NextSpon and placeEnemy do nothing.
  dfOnOff = true;
  StageManager::instance->hpHomeRe = 1;

  // Compares with the night that stood before this call, so it must be worked out before dfLevel
  // changes on the next line.
  const bool lowerHundred = level < night::firstOfHundred(dfLevel) - 1;
  dfLevel = std::max(night::toStart(level, dfLevel, bestDfLevel), 1);
  if (lowerHundred) WriteJson::instance->SetInt("DfLevel", dfLevel);
  showNight();

  nightFalls();
  // The result is kept because mapOf draws a random map for late nights, and OffencClear has to
  // bring back the same one after the dungeon.
  curSetMap = night::mapOf(dfLevel, random());
  SetMap(curSetMap);
  crystal().playerParams->InitParams();
  restoreCrystal();

  const bool intro = TutorialManager::instance->introing;
  clearSummonPercent = intro ? kIntroClearSummon : curclearSummonPercent;
  tamingSummonPercent = intro ? kIntroTamingSummon : curtamingSummonPercent;
  if (!intro) coverRunStart();
  // The id goes into setUp_, which NextLevelSet later reuses for the wave itself, so abandonWave
  // can also call off a run whose first wave has not begun.
  setUp_ = after(intro ? 0 : kFirstWaveDelay, [this] { NextLevelSet(); });
}

void DefenceManager::nightFalls() {
  tellInfo(info::kProtectTheCrystal);
  showPortals(true);
  df_Coll->setActive(true);
  sponSpeed4x->setActive(true);
  holdButtonObj->setActive(false);
  UIManager::instance->dfStartButton->setActive(false);
  UIManager::instance->dfonButton->setActive(true);
  BossLevelManager::instance->curTicketCountText->setActive(false);
  SoundManager::instance->BgmNight();
  // The NPCManager and the NightSet are fetched from map 0, so they are switched there whichever
  // map the run is about to show.
  cur_dfMaps[0]->get<NPCManager>()->NPCOff();
  cur_dfMaps[0]->get<NightSet>()->NightSetObjs();
}

void DefenceManager::coverRunStart() {
  StageManager& travel = *StageManager::instance;
  // Reads the flag and clears it in one step, so a kept picture is reused for one start and the
  // next start draws a new one.
  const bool keepsPicture = std::exchange(travel.loadingCancle, false);
  travel.showLoadingCover(keepsPicture ? travel.loadingImgNum : travel.drawLoadingPicture());
  travel.hideLoadingCover(kLongCover);
  travel.homeButton->setActive(true);
  travel.homeButton->interactable = true;
  RepeatOffButton->setActive(true);
  showSideTrips();
}

// Shows one map and hides the rest. The number is used directly as an index into cur_dfMaps, so it
// must be a valid one; 0 is the home map, for which the crystal gets its own base image setting.
void DefenceManager::SetMap(int dfMapNum) {
  if (dfMapNum == 0) {
    crystal().UnderImgScale179();
  } else {
    crystal().UnderImgScale13();
  }
  for (Object* map : cur_dfMaps) map->setActive(map == cur_dfMaps[dfMapNum]);
}

// Nothing of a run outlives it: a search that did would clear a night at home.
void DefenceManager::endRun() {
  // Comes first so that no wave routine or waiting tick acts on the state being cleared below.
  abandonWave();
  for (const RoutineId routine : {nextMap_, dungeonEntry_, recovery_}) stop(routine);
  // enterDungeon moves the crystal and sets offense01 without a pause in between, so 0 here means
  // that there is no dungeon set-up to undo.
  if (offense01 != 0) OffenseClear();
  dfOnOff = offenseOn = offenseStart = repeatDF = nextLevelON = false;
  repeatCount = 0;

  UIManager& ui = *UIManager::instance;
  for (Object* control : {sponSpeed4x, RepeatOffButton, RepeatEff, df_Coll, &enemyCountText->object(), ui.dfonButton,
                          ui.dfStageRepeatScreen, ui.dfRepeatScreen, ui.offenseREScreen, ui.fairyTomwREScreen}) {
    control->setActive(false);
  }
  showPortals(false);
  hidePreview();
  hideSideTrips();
}

// Hides the crystal and the home controls after ending any run; restoreTown is the counterpart
// that shows them again.
void DefenceManager::leaveHome() {
  if (holdPosOnOff) HoldPosON();
  endRun();
  AllHoldOff();
  UIManager& ui = *UIManager::instance;
  for (Object* part : {cur_crystal, holdButtonObj, ui.dfStartButton, ui.dfTopScreen}) part->setActive(false);
}

void DefenceManager::restoreTown() {
  SetMap(0);
  cur_dfMaps[0]->get<NightSet>()->DayTimeSetObjs();
  greenPortal->setActive(true);
  NPCManager& town = *cur_dfMaps[0]->get<NPCManager>();
  town.NPCON();
  town.Reseting();

  cur_crystal->setActive(true);
  moveCrystal(df_crystalSpot);
  restoreCrystal();
  StageManager::instance->hpHomeRe = kTownRegeneration;

  UIManager::instance->dfTopScreen->setActive(true);
  // In the intro the start and placement buttons are not brought back; the lines above apply in
  // both cases.
  if (TutorialManager::instance->introing) return;
  UIManager::instance->dfStartButton->setActive(true);
  holdButtonObj->setActive(true);
}

void DefenceManager::DfHome() {
  StageManager& travel = *StageManager::instance;
  if (holdPosOnOff) HoldPosON();
  // Read before endRun, which clears offenseOn. The posts are reloaded below only for a run that
  // ended in the dungeon, where enterDungeon had called AllHoldOff.
  const bool leftPosts = offenseOn;
  endRun();
  travel.showLoadingCover(TutorialManager::instance->introing ? 0 : travel.drawLoadingPicture());
  travel.hideLoadingCover(kLongCover);
  travel.homeButton->setActive(false);
  // The run is already marked as over, so placeEnemy turns down late spawns and the field stays
  // empty.
  EnemyOffAll();
  restoreTown();
  SoundManager::instance->BgmCastle();
  battlefield::stopHero();
  battlefield::placeHero(battlefield::kHeroHomeSpot);
  battlefield::gatherGuardians(battlefield::Posts::Keep);
  if (leftPosts) AllLoadHoldUnit();
  // A run may have been played at a lower night; at home the best one is selected again.
  dfLevel = bestDfLevel;
  showNight();
}

CrystalFSM& DefenceManager::crystal() const { return *cur_crystal->get<CrystalFSM>(); }

// Use this rather than setPosition on the crystal, so that its sorting order is reset along with
// its place.
void DefenceManager::moveCrystal(Vec2 to) {
  cur_crystal->setPosition(to);
  cur_crystal->get<SortingOrder>()->SortingOrderResetChild();
}

// Death is recorded both in the fighter record and in the CrystalFSM, so the two flags have to be
// cleared together.
void DefenceManager::restoreCrystal() {
  crystal().playerParams->HPFullRecovery();
  crystal().playerParams->isDead = false;
  crystal().dead = false;
}

void DefenceManager::coverFor(float time) {
  StageManager& travel = *StageManager::instance;
  travel.showLoadingCover(travel.drawLoadingPicture());
  travel.hideLoadingCover(time);
}

void DefenceManager::showPortals(bool shown) {
  for (Object* portal : dfEnemyPortals) portal->setActive(shown);
}

// Call it after each change of dfLevel, as the two labels hold a copy of the number.
void DefenceManager::showNight() {
  dfLevelText->setNumber(dfLevel);
  dfLevelClearText->setNumber(dfLevel);
}

}  // namespace vigil
