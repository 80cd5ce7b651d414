// DefenceManager: the chains of ticks that spawn a wave, and the watchdog over the live enemies.
#include <fmt/format.h>

#include "engine/widgets/label.h"
#include "game/combat/fighters/spawning.h"
#include "game/core/pools/effect_list.h"
#include "game/core/wallet/info_line.h"
#include "game/growth/hero/main_manager.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "game/stages/modes/night_rules.h"
#include "game/texts/text_ids.h"

namespace vigil {
namespace {

// One past the four portal spots. As a value of ranSpot01 it means a nest's or red crystal's own
// place, held in ranSpot02; the random draw stops at 4 and cannot produce it.
constexpr int kNestSpot = 5;
constexpr int kSpotChangeOdds = 9;
constexpr int kBonusKindOdds = 12;
constexpr float kScatter = 1.5f;
constexpr float kTightScatter = 0.3f;
constexpr float kBossScale = 1.3f;
constexpr float kEmptyFieldPatience = 10;

auto& liveEnemies() { return MonsterManager::instance->enemies; }

}  // namespace

int DefenceManager::enemyCountMax() const { return night::liveEnemyCap(MainManager::instance->rebirth); }

bool DefenceManager::fieldIsFull() const { return std::ssize(liveEnemies()) >= enemyCountMax(); }

void DefenceManager::showLiveCount() {
  enemyCountText->setActive(true);
  enemyCountText->setText(fmt::format("{}/{}", liveEnemies().size(), enemyCountMax()));
}

// Needs dfLevelNum and curSponCount from planWave, so it is valid only once a wave has been
// planned.
int DefenceManager::drawKind() {
  return dfLevelClass[dfLevelNum].monsters[night::drawKindIndex(curSponCount, random())];
}

// A wave's first tick takes two steps, and so begins a second chain.
void DefenceManager::NextSpon() {
  // Returning without pauseStep ends this chain; the next wave starts its own.
  if (!dfOnOff || dfFailing) return;
  // A full field delays the tick without counting it, so a boss due on the first tick is not lost.
  if (fieldIsFull()) return pauseStep();
  ++partyDie;
  showLiveCount();
  // The spot is drawn on the first tick and then on about one tick in nine, so monsters come from
  // one portal for a while.
  if (random().range(0, kSpotChangeOdds) == 0 || partyDie == 1) ranSpot01 = random().range(1, kNestSpot);
  if (partyDie == 1) {
    // Nights that end in 0 bring a boss, but not while the red crystals are in play.
    const bool boss = curSponCount100 == 0 && offense01 == 0;
    if (curSponCount100 == 9) tellInfo(info::kStrongerEnemiesTomorrow);
    if (boss) tellInfo(info::kBossApproaching);
    spawnStep(boss);
  }
  // Past the quota a tick may still spawn: with clearSummonPercent at 1, rolls of 0 and 1 go on
  // and 2 to 9 only wait.
  if (partyDie > sponCount && random().range(0, 10) > clearSummonPercent) return pauseStep();
  spawnStep(false);
}

void DefenceManager::spawnStep(bool boss) {
  // A chain left from the last wave ends here while the next one is being set up, because no
  // further tick is scheduled.
  if (summoning) return;
  const int kind = drawKind();
  if (offense01 != 0) {
    spot = offense01 == 1 ? of_redCrystalSpot : of_redCrystalSpot01;
  } else if (ranSpot01 != kNestSpot) {
    spot = dfEnemySpots[ranSpot01 - 1];
  }
  if (boss) {
    DfBossSummon(kind, spot);
  } else {
    DfEnemySummon(kind, spot);
  }
  pauseStep();
}

// The era is captured when the tick is scheduled. If abandonWave has raised it by the time the
// wait ends, the tick does nothing and its chain dies out.
void DefenceManager::pauseStep() {
  after(sponSpeed, [this, era = chainEra_] {
    if (era == chainEra_) NextSpon();
  });
}

// Adds a pair of one kind outside the tick chains. ranSpot01 must lie between 1 and kNestSpot,
// since it is used less one as an index.
void DefenceManager::EnemySummon() {
  if (summoning || sponMonBreak || fieldIsFull()) return;
  showLiveCount();
  const int kind = drawKind();
  spot = ranSpot01 == kNestSpot ? ranSpot02 : dfEnemySpots[ranSpot01 - 1];
  DfEnemySummon(kind, spot);
  DfEnemySummon(kind, spot);
}

void DefenceManager::DfOpBatSponMon(Vec2 thisSpot) {
  if (fieldIsFull()) return;
  ranSpot01 = kNestSpot;
  ranSpot02 = thisSpot;
  DfEnemySummon(drawKind(), thisSpot);
}

// The kind passed in holds only for ordinary monsters: a surprise wave swaps it for one of its two
// kinds, and the bonus kind, one time in twelve, overrides both. Bosses go straight to placeEnemy
// and keep theirs.
void DefenceManager::DfEnemySummon(int id, Vec2 at) {
  if (bossAfterStage) id = random().range(0, 2) == 0 ? bossAfterUnitId01 : bossAfterUnitId02;
  if (bonusUnitStage && random().range(0, kBonusKindOdds) == 0) id = bossAfterUnitId03;
  placeEnemy(id, at + random().offset(kScatter, kScatter), false);
}

void DefenceManager::DfBossSummon(int id, Vec2 at) { placeEnemy(id, at + random().offset(kScatter, kScatter), true); }

void DefenceManager::DfEnemyBatSummon(int id, Vec2 at) {
  placeEnemy(id, at + random().offset(kTightScatter, kTightScatter), false);
}

// The spawns of a run pass through here, so this one check stops them all when the run ends or
// sponMonBreak is set.
void DefenceManager::placeEnemy(int id, Vec2 at, bool boss) {
  if (!dfOnOff || sponMonBreak) return;
  spawnFighter(id, at, Role::defenceMonster(boss ? Boss::Defence : Boss::None));
  Object& light = EffectList::instance->enemySummonLightEff->show(at, EffectList::instance->effPool);
  // Set for ordinary monsters too, as a pooled light could still have the size of a boss's.
  light.setScale(boss ? kBossScale : 1);
  CheckEnemyEmpty = false;
  showLiveCount();
}

void DefenceManager::EnemyOffAll() { battlefield::dismissEnemies(); }

// A wave must not hang on a field that emptied without a counted kill, or on an entry that was hidden by other code.
Routine DefenceManager::watchdog() {
  for (;;) {
    co_await seconds(1);
    // The search begins only if the field is empty now and again ten seconds later; placeEnemy
    // clears the flag, so a monster that came and went in between also prevents it.
    CheckEnemyEmpty = dfOnOff && liveEnemies().empty();
    co_await seconds(kEmptyFieldPatience);
    if (!dfOnOff) continue;
    if (CheckEnemyEmpty && liveEnemies().empty()) beginSearch();
    co_await seconds(1);
    // Empty and hidden entries would otherwise keep counting towards the live cap.
    std::erase_if(liveEnemies(), [](const Object* enemy) { return !enemy || !enemy->activeInHierarchy(); });
  }
}

}  // namespace vigil
