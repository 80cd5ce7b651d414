// Start-up, and the stats that follow from the rows.
#include "game/growth/hero/main_manager.h"

#include "engine/core/object.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/write_json.h"
#include "game/core/start_order.h"
#include "game/growth/equipment/item_manager.h"
#include "game/meta/summon/gamble_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/texts/translation_manager.h"
#include "platform/assets.h"

namespace vigil {
namespace {

constexpr int kHpPerLife = 400;
constexpr int kLeastSoulSeconds = 10;
constexpr int kCardsPerLevel = 10;

}  // namespace

void MainManager::onCreate() {
  const Data table = assets().data("data/hero.json");
  // publishStats multiplies some of these steps in plain int. Even 100,000 times 5000, the highest
  // maximum among the rows, is 500 million and fits.
  const auto step = [&](const char* name) { return table[name].asInt(0, 100'000); };
  necTier = step("necTier");
  necHp = step("necHp");
  necAtt = step("necAtt");
  necMp = step("necMp");
  necMpRe = step("necMpRe");
  necHpRe = step("necHpRe");
  necAttSpeed = step("necAttSpeed");
  necMoveSpeed = step("necMoveSpeed");
  soulSummonTime = step("soulSummonTime");
  playerAttLevel = step("playerAttLevel");
  playerHpLevel = step("playerHpLevel");
  meatImage = &assets().sprite("icons/meat");
}

int MainManager::startOrder() const { return start_order::kHeroSheet; }

// InitMainData ends in stats that are multiplied by rebirth, so what loadProgress restores has to
// be in place before it.
void MainManager::onStart() {
  loadProgress();
  startCompanion();
  InitMainData();
  start(NewButtonUpdate());
}

void MainManager::InitMainData() {
  for (Main& main : mainDataBase.database) {
    main.Title = texts().mainName[main.ID];
    // A saved level below 1 counts as 1, and one above the row's maximum as that maximum, so the
    // products in publishStats stay in range.
    main.Level = std::clamp(WriteJson::instance->GetInt(main.saveKey()), 1, main.MaxLevel);
  }
  // Until now the rows held their default levels, and gearChanged returned without doing anything.
  sheetBuilt = true;
  // Everyone comes onto the field whole.
  UpdateMainData(Health::Refill);
  ButtonUpdate01();
}

// Gear changes figures, not health: the hero and the companion keep what they have left, within their new maximum,
// and the crystal, which wears none, is left alone. The gear that the hero starts in is counted when the sheet is
// first built.
void MainManager::gearChanged() {
  if (!sheetBuilt) return;
  // The published attack and HP leave gear out, so publishStats need not run again. Only what adds
  // the gear on top is refreshed.
  showRows();
  const UnitManager& party = *UnitManager::instance;
  party.hero->playerParams->InitFigures();
  party.companion->playerParams->InitFigures();
  ItemManager::instance->UpdatePlayerAB();
}

int MainManager::attackWithGear() const { return satAdd(curPlayerATT, ItemManager::instance->gearAttack()); }
int MainManager::hpWithGear() const { return satAdd(curPlayerHP, ItemManager::instance->gearHp()); }

// publishStats has to come first: the fighters, the level text and the rows are all brought up to
// date from the values it sets.
void MainManager::UpdateMainData(Health health) {
  publishStats();
  pushStatsToFighters(health);
  showRows();
  PlayerLevelText->setNumber(playerLevel);
  showExperience();
  ItemManager::instance->UpdatePlayerAB();
}

void MainManager::showRows() {
  for (const Main& main : mainDataBase.database) {
    if (main.offered()) showRow(main);
  }
}

void MainManager::publishStats() {
  const auto level = [this](Main::Row id) { return row(id).Level; };
  playerLevel = level(Main::kHeroLevel);
  // Three rows feed one total. Each starts at level 1, so a new hero already counts 3 levels; at
  // hero level 10 with 5 in each of the other two it is 20, worth 20 * playerAttLevel.
  const int attackLevels = playerLevel + level(Main::kAttack) + level(Main::kPermanentAttack);
  const int hpLevels = playerLevel + level(Main::kHp) + level(Main::kPermanentHp);
  curPlayerATT = satAdd(attackOfLives(rebirth), satMul(attackLevels, playerAttLevel));
  curPlayerHP = satAdd(hpOfLives(rebirth), satMul(hpLevels, playerHpLevel));
  curHPReReceive = necHpRe * level(Main::kHpRecovery);
  curattackAniSpeed = necAttSpeed * level(Main::kAttackSpeed);
  curmoveSpeed = necMoveSpeed * level(Main::kMoveSpeed);
  crystalLevel = level(Main::kCrystalHp);
  // The fixed seconds come on top of the row's share: with a soulSummonTime of 2, level 1 gives 2
  // * 1 + 10 = 12.
  soulSummonTimeReceive = soulSummonTime * level(Main::kSoulTime) + kLeastSoulSeconds;
  // The need grows with the lives: after two rebirths rebirth is 3, and a level takes three times
  // the experience.
  maxExp = satMul(levelUpExperience(), rebirth);

  SummonManager::instance->maxMp = float(necMp * level(Main::kMana));
  SummonManager::instance->coolTime = float(necMpRe * level(Main::kManaRecovery));
  // Level 1 gives room for 10 cards, and the row's maximum of 21 for 210.
  GambleManager::instance->summonCardAmountMax = kCardsPerLevel * level(Main::kCardCapacity);
}

// The share of attack that comes from the lives alone, before any row: with necAtt 10, necTier 2
// and 3 lives it is 10 * 3 * 3 = 90.
int MainManager::attackOfLives(int lives) const { return satMul(necAtt, necTier + 1, lives); }
// The fixed HP is added for each life, not once: with necHp 100, necTier 2 and 3 lives it is 3 *
// (100 * 3 + 400) = 2100.
int MainManager::hpOfLives(int lives) const { return satMul(lives, satAdd(satMul(necHp, necTier + 1), kHpPerLife)); }

void MainManager::pushStatsToFighters(Health health) {
  const UnitManager& party = *UnitManager::instance;
  PlayerFSM& hero = *party.hero;
  hero.attackAniSpeed = curattackAniSpeed;
  hero.moveAniSpeed = hero.movePlusSpeed = curmoveSpeed;
  // The speeds are assigned above before this call, so that it works from the new ones.
  hero.SpeedCalculate();

  PlayerParams& stats = *hero.playerParams;
  stats.HPReReceive = curHPReReceive;
  stats.rederive(health);

  // There may be no crystal, or one that is switched off. It is then passed over, and the others
  // are still refreshed.
  Object* crystal = DefenceManager::instance->cur_crystal;
  if (crystal && crystal->activeInHierarchy()) crystal->get<PlayerParams>()->rederive(health);
  party.companion->DraSpeeds();
  party.companion->playerParams->rederive(health);
}

// Changes and saves the level only. The published stats and the fighters keep the old figures
// until UpdateMainData runs.
void MainManager::setLevel(Main& main, int level) {
  main.Level = level;
  WriteJson::instance->SetInt(main.saveKey(), level);
}

}  // namespace vigil
