/*
 * Puts the game into the situations that are measured. The constructor only writes a save, so the
 * game has to be started before anything that reaches for the managers. From then on it is driven
 * partly by scripted taps and partly by direct calls to those managers. goHome() leads back to
 * town between one situation and the next. beginHeaviestFight() notes the tick from which
 * sustainFight() counts its casts, so it must come first.
 */
#include "bench/game.h"

#include <fmt/format.h>

#include <iostream>

#include "engine/widgets/button.h"
#include "game/collection/catalogue/item_database.h"
#include "game/collection/unit_record.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/skill_create.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/video/ad_manager.h"
#include "game/stages/field/npc_manager.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "playtest/real_game.h"

namespace vigil::bench {
namespace {

constexpr int64_t kFirstLaunch = 1750000000;
constexpr int kGuardians = 14, kActiveSkills = 5, kBagSlots = 500;
constexpr int kGemKinds = 5, kTiers = 6;
constexpr int kEndlessHealth = 1'000'000'000;
constexpr double kCastEvery = 15;

constexpr std::string_view kLateHero = R"(
  set GameStartAlready 2
  set MainLevel0 100
  set MainLevel1 300
  set MainLevel2 300
  set MainLevel4 30
  set MainLevel5 20
  set MainLevel9 3000
  set MainLevel10 3000
  set DfLevel 60
  set bossLevel 5
  set bossLevelLimit 1000
  set bossArenaTicket 100
  set timeAttTicket 100
  set skillSlotPlus 1
)";

constexpr std::array kScreens{"MainScreenOpen",   "UpgradeScreenOpen",      "BagScreenOpen",   "SkillScreenOpen",
                              "OpenCachShopPac",  "ItemShopScreenOpen",     "QuestScreenOpen", "CollectionScreenOpen",
                              "OptionScreenOpen", "MailboxScreenScreenOpen"};

constexpr std::array kClaims{"TimeAttReward", "RewardDiaAdd", "DFClearDiaAdd"};

// Both are set, so that the health is full as well as huge.
void heal(PlayerParams& fighter) { fighter.curHp = fighter.maxHp = kEndlessHealth; }

}  // namespace

// A new game stores nothing, and full bags come on top of the party.
Game::Game(Save save) : Playtest(realGame(), {.clock = kFirstLaunch}, std::cout) {
  if (save != Save::New) storeParty();
  if (save == Save::FullBags) storeFullBags();
}

void Game::storeParty() {
  run(kLateHero);
  store("MemberslotCount", kGuardians);
  for (int slot = 0; slot < kGuardians; ++slot) {
    // Slots 0 to 13 get the kinds 3, 8, 13 and so on up to 68, so none comes twice.
    const int kind = 3 + 5 * slot;
    store(saveKey("UpgradeManager", slot), kind);
    store(saveKey("Upgrade_Split", kind), packRecord({.tier = 4}, RecordForm::Member));
    store(saveKey("Upgrade_Level", kind), 100);
  }
  for (int skill = 0; skill < kActiveSkills; ++skill) {
    store(saveKey("SkillManager", skill), skill);
    store(saveKey("SkillAmount", skill), 1);
  }
}

void Game::storeFullBags() {
  store("BagSlotCount", kBagSlots);
  store("JewelSlotCount", kBagSlots);
  for (int slot = 0; slot < kBagSlots; ++slot) {
    // Tiers run from 1 to 6 and begin again at slot 6. The five gem kinds share no factor with six
    // tiers, so any 30 slots in a row hold every pairing.
    const int tier = 1 + slot % kTiers;
    store(saveKey("Inventory", slot), 1 + slot % kUnitKinds);
    store(saveKey("Item_Split", slot), packRecord({.tier = tier}, RecordForm::Bag));
    store(saveKey("JewelManager", slot), 1 + slot % kGemKinds);
    store(saveKey("Jewel_Grade", slot), tier);
  }
}

void Game::start() {
  boot();
  ADManager::instance->adPass = 1;
}

// The list belongs to the Game and is drawn into again by the next call, so a caller that wants to
// keep a frame must copy it.
const DrawList& Game::frame() {
  engine().draw(list_, 0.5f);
  // No renderer comes for the new glyphs.
  engine().device().assets.fonts().sheet().takePatches();
  return list_;
}

void Game::visitScreens(const std::function<void(std::string_view)>& whileOpen) {
  for (const char* control : kScreens) {
    // The half second lets the game run on between the tap and the callback.
    run(fmt::format("tap {}\nwait 0.5", control));
    whileOpen(control);
    UIManager::instance->AllScreenClose();
  }
}

void Game::fightUnattended() {
  if (!UnitManager::instance->hero->autoPlay) UnitManager::instance->AutoButton();
  SkillCreate::instance->AutoSkillOnOff();
}

void Game::beginDefence() {
  DefenceManager::instance->DfLevelStart(DefenceManager::instance->dfLevel);
  wait(4);
  fightUnattended();
}

void Game::beginFieldStage() {
  DefenceManager::instance->cur_dfMaps[0]->get<NPCManager>()->TimeAttOpen();
  run("wait 1\ntap SaveEnterCurStage(1)\ntap EnterCurStage\nwait 4");
  fightUnattended();
}

void Game::beginBossLevel() {
  BossLevelManager::instance->WayPoint();
  wait(4);
  fightUnattended();
}

// Taps the first claim button that can be touched and stops there, and does nothing when there is
// none.
void Game::claimReward() {
  const View view(scene());
  for (Button* control : view.controls()) {
    if (std::ranges::count(kClaims, control->object().name) == 0) continue;
    if (const auto point = view.touchPoint(*control)) return tap(*point);
  }
}

// Looks for a reward both before the journey and after it, since each look claims one at most. The
// screens are closed last, so the next situation starts from an uncovered town.
void Game::goHome() {
  claimReward();
  StageManager::instance->HomeTown();
  wait(10);
  claimReward();
  UIManager::instance->AllScreenClose();
}

// Ticks until more than 50 enemies are there, and only then moves them to the hero. The seed is
// fixed, so the offsets are the same in each run.
void Game::beginHeaviestFight() {
  BossLevelManager::instance->WayPoint();
  while (MonsterManager::instance->enemies.size() <= 50) tick();
  Random dice(1);
  for (Object* monster : MonsterManager::instance->enemies) {
    monster->setPosition(UnitManager::instance->hero->position() + dice.offset(4, 6));
  }
  fightUnattended();
  fightBegan_ = ticks();
}

void Game::sustainFight() {
  heal(*UnitManager::instance->hero->playerParams);
  eachFighter<PlayerParams>(UnitManager::instance->units, heal);
  eachFighter<PlayerParams>(MonsterManager::instance->enemies, heal);
  // The difference is 0 on the tick at which the fight began, so the first cast comes at once and
  // the others every 15 seconds. A tick without a call here would miss its cast.
  if ((ticks() - fightBegan_) % ticksIn(kCastEvery) != 0) return;
  for (int skill = 0; skill < kActiveSkills; ++skill) {
    // Filled up before each skill, not once for all five, so that what one cast spends is there
    // again for the next.
    SummonManager::instance->curMp = SummonManager::instance->maxMp;
    SkillCreate::instance->ActiveSkillCreate(skill);
  }
}

}  // namespace vigil::bench
