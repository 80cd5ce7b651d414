// DefenceManager: setting a wave up, and the preview of what it brings.
#include "engine/widgets/image.h"
#include "game/collection/archive/collection_manager.h"
#include "game/collection/catalogue/item_database.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/summon/gamble_manager.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "game/stages/modes/night_rules.h"
#include "game/texts/text_ids.h"

namespace vigil {
namespace {

constexpr float kSetUpStep = 0.2f;
constexpr int kSurpriseOdds = 10;
// A roll below five has to be 0, so one wave in five gets a nest once the tricks have begun.
constexpr int kBatNestOdds = 5;
// The companion explains the nests until the player knows them.
constexpr int kNestsKnownFrom = 30;
constexpr int kLineNestExplained = 5;
constexpr int kLineNestSighted = 6;

}  // namespace

// While sponStageOn is set a wave is already under way and a second call starts nothing;
// abandonWave clears the flag.
void DefenceManager::NextLevelSet() {
  if (!offenseOn) showSideTrips();
  if (!sponStageOn) setUp_ = start(setUpWave());
}

// Sets a wave up in two short steps. Raising summoning first makes leftover chains run out in
// spawnStep while the counters and the plan change.
Routine DefenceManager::setUpWave() {
  summoning = sponStageOn = true;
  co_await seconds(kSetUpStep);
  // In the dungeon the crystal stands at of_crystalSpot and has to stay there.
  if (!offenseOn) moveCrystal(df_crystalSpot);
  planWave();
  partyDie = 0;
  showNight();
  UIManager::instance->dfLevelClearScreen->setActive(false);
  co_await seconds(kSetUpStep);

  // Again, or a chain left from the last wave could take the first tick, and the boss with it.
  partyDie = unitDie = 0;
  // Spawning opens again only here, after the plan is complete; NextSpon would stop at once with
  // dfFailing still set.
  dfFailing = summoning = sponMonBreak = clear = autoNext = false;
  if (random().range(0, kBatNestOdds) == 0 && dfLevel >= night::kFirstTricks) {
    battlefield::companionSays(dfLevel < kNestsKnownFrom ? kLineNestExplained : kLineNestSighted);
    MonsterManager::instance->DfOpBatSpon();
  }
  NextSpon();
}

// The digits come first, because both the surprise and the boss are decided from them.
void DefenceManager::planWave() {
  takeDigitsOf(night::ofTable(dfLevel, random()));
  hidePreview();
  const bool surprised = random().range(0, kSurpriseOdds) == 0;
  // A surprise needs a night that ends in 1, the one after a boss night, and then comes one time
  // in ten.
  bossAfterStage = surprised && curSponCount100 == 1 && dfLevel >= night::kFirstTricks;
  const int shown = bossAfterStage ? planSurprise() : planFromTable();

  const auto& bonusKinds = CollectionManager::instance->stageId;
  const auto bonus = bonusKinds.find(dfLevel);
  bonusUnitStage = bonus != bonusKinds.end();
  if (!bonusUnitStage) return;
  bossAfterUnitId03 = bonus->second;
  previewKind(shown + 1, bossAfterUnitId03);
}

// A surprise keeps the pace and the quota of the wave before it.
int DefenceManager::planSurprise() {
  bossAfterUnitId01 = GambleManager::instance->RandomSummonUnit();
  bossAfterUnitId02 = GambleManager::instance->RandomSummonUnit();
  tellInfo(info::kUnknownMonsters);
  previewKind(0, bossAfterUnitId01);
  previewKind(1, bossAfterUnitId02);
  return 2;
}

int DefenceManager::planFromTable() {
  const bool boss = curSponCount100 == 0;
  sponSpeed = (boss ? bosssponSpeed : normalsponSpeed) * speedFactor();
  sponCount = boss ? bosssponCount : normalsponCount;
  // A boss night belongs with the nine before it: night 20 read as itself has tens digit 2 and
  // drops to 1, like nights 11 to 19. A digit of 0 becomes -1, for which drawKindIndex still gives
  // 0.
  if (boss) --curSponCount;
  const int count = night::previewCount(curSponCount);
  for (int row = 0; row < count; ++row) previewKind(row, dfLevelClass[dfLevelNum].monsters[row]);
  return count;
}

// Row and tens digit come from the table night, but the last digit from the real one, so bosses
// keep to every tenth night even when the table night is random. Night 1230 played with table
// night 437 gives digits 3 and 0.
void DefenceManager::takeDigitsOf(int level) {
  dfLevelNum = level / night::kPerMap % night::kTableRows;
  curSponCount = level / 10 % 10;
  curSponCount100 = dfLevel % 10;
}

// A kind that has not been discovered shows the question mark in place of its picture. The row
// must exist in monList.
void DefenceManager::previewKind(int row, int id) {
  const RecvImg& preview = monList[row];
  const bool discovered = CollectionManager::instance->NewMonCheck(id);
  preview.cell->setActive(true);
  preview.recvImg->sprite = ItemDatabase::instance->database[id].Sprite;
  preview.recvImg->setActive(discovered);
  preview.questionImg->setActive(!discovered);
}

void DefenceManager::hidePreview() {
  for (const RecvImg& preview : monList) preview.cell->setActive(false);
}

// Drops the wave that is being set up, fought or celebrated, with its chains.
void DefenceManager::abandonWave() {
  for (const RoutineId routine : {search_, setUp_, countdown_}) stop(routine);
  // Waiting ticks have no stored id that could be stopped, so raising the era is what silences
  // them.
  ++chainEra_;
  sponStageOn = summoning = clear = autoNext = dfFailing = CheckEnemyEmpty = false;
  partyDie = unitDie = 0;
  UIManager::instance->dfLevelClearScreen->setActive(false);
}

}  // namespace vigil
