/*
 * Turns a kind and a rank into a fighter near a chosen point, with place doing the random offset,
 * the spawning and the scaling. Its callers differ in the rank, the reach and the centre, which is
 * the origin, the level boss or the hero. Bat nests do not go through place: they are existing
 * objects that are woken and listed by hand. Chests and potions share scatter, while one pig is
 * reused by a timer loop.
 */
#include "game/stages/modes/monster_manager.h"

#include "engine/core/scene.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/spawning.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/presentation/sorting_order.h"
#include "game/core/wallet/info_line.h"
#include "game/stages/field/event_hamjel.h"
#include "game/stages/field/event_unit.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/event_unit01_fsm.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

// How far from its reference point each kind of thing is placed.
constexpr Vec2 kMonsterReach{14, 18}, kFieldBossReach{13, 17}, kStageBossReach{6, 6};
constexpr Vec2 kLevelBossReach{0.5f, 0.5f}, kBesideHero{2.5f, 2.5f}, kBossEscortReach{15.5f, 17.5f};
constexpr Vec2 kChestReach{15, 19}, kDefenceChestReach{4, 4.5f}, kPotionReach{2, 2.5f};

constexpr int kBatNests = 4;
constexpr float kPigSeconds = 130, kLateMonsterSeconds = 7, kDefenceChestSeconds = 7;

// Field bosses get 1.3, and the stage and level bosses both get 1.5.
float sizeOf(Boss rank) { return rank == Boss::None ? 1 : rank == Boss::Field ? 1.3f : 1.5f; }

bool inBossLevel() { return BossLevelManager::instance->stageGrade != 0; }

// Shows a chest or a potion somewhere within `reach` of a point.
EventUnit& scatter(Object& pickup, Vec2 around, Vec2 reach) {
  pickup.setPosition(around + pickup.scene().random().offset(reach.x, reach.y));
  pickup.setActive(true);
  pickup.get<SortingOrder>()->ResetRecheck();
  return *pickup.get<EventUnit>();
}

}  // namespace

// The pig is fetched before the loop starts, since the loop and EventHamjelUnitSpon use newObj
// without checking it.
void MonsterManager::onStart() {
  newObj = &Hamjel->GetPooledObject();
  start(HamjelSponDeley());
}

// The reach is a half-width on each axis around the point, and the scale is set for ordinary
// monsters too.
Object& MonsterManager::place(int id, Boss rank, Vec2 around, Vec2 reach) {
  Object& monster = spawnFighter(id, around + random().offset(reach.x, reach.y), Role::monster(rank)).object();
  monster.setScale(sizeOf(rank));
  return monster;
}

void MonsterManager::MonsterSpon(int id, int sponAmount) {
  for (int count = 0; count < sponAmount; ++count) place(id, Boss::None, {}, kMonsterReach);
}

void MonsterManager::BossSpon(int id) {
  // Remembered so that NextStageBossSpon can bring the same kind at a higher rank.
  curId = id;
  place(id, Boss::Field, {}, kFieldBossReach);
}

// A second call is answered with a message while stageBossSummoning is set. On the boss level it
// returns silently and leaves the flag alone.
void MonsterManager::NextStageBossSpon() {
  if (stageBossSummoning) return tellInfo(info::kBossAlreadySummoned);
  if (StageManager::instance->curStageId == kBossLevelMap) return;
  stageBossSummoning = true;
  place(curId, Boss::Stage, {}, kStageBossReach);
}

// The boss is kept in levelBoss so that its escort can be placed around it.
void MonsterManager::LevelBossSpon(int id) { levelBoss = &place(id, Boss::Level, {}, kLevelBossReach); }

// Appears beside the hero and is not stored, so levelBoss keeps what it held.
void MonsterManager::NextLevelBossSpon(int id) {
  place(id, Boss::Level, UnitManager::instance->playerObj->position(), kBesideHero);
}

void MonsterManager::BossLevelMonsterSpon(int id, int sponAmount) {
  if (!inBossLevel()) return;
  for (int count = 0; count < sponAmount; ++count) {
    // Without a level boss the escort gathers around the origin.
    place(id, Boss::None, levelBoss ? levelBoss->position() : Vec2{}, kBossEscortReach);
  }
}

// The level is checked now and again after the wait, inside BossLevelMonsterSpon, so leaving it
// within the seven seconds cancels the monster.
Routine MonsterManager::LateBossLevelMonsterSpon(int unitNum) {
  if (!inBossLevel()) co_return;
  co_await seconds(kLateMonsterSeconds);
  BossLevelMonsterSpon(unitNum, 1);
}

// Wakes one of the first four nests at random. Its record is reset before SummonBat clears the
// death flags, and it is listed here because SummonBat, unlike SummonCrystal, does not do that.
void MonsterManager::DfOpBatSpon() {
  Object& nest = *opSpons[random().range(0, kBatNests)];
  nest.setActive(true);
  PlayerParams& params = *nest.get<PlayerParams>();
  params.enemy = params.ev_Unit01 = true;
  params.InitParams();
  nest.get<EventUnit01FSM>()->SummonBat();
  enemies.emplace_back(&nest);
}

void MonsterManager::EventChestUnitSpon() { scatter(Chest->GetPooledObject(), {}, kChestReach).ResetalreadyOpen(); }

void MonsterManager::EventChestUnitDFSpon() {
  // Taken from the pool once and then reused for later calls.
  if (!ChestObj) ChestObj = &Chest->GetPooledObject();
  scatter(*ChestObj, {}, kDefenceChestReach).ResetalreadyOpen();
  after(kDefenceChestSeconds, [this] {
    if (ChestObj) ChestObj->setActive(false);
  });
}

void MonsterManager::EventDFPotionSpon(Vec2 unitPos) {
  scatter(potionObj->GetPooledObject(), unitPos, kPotionReach).PotionReset();
}

void MonsterManager::EventHamjelUnitSpon() {
  tellInfo(info::kPigAppeared);
  newObj->setActive(true);
  newObj->get<EventHamjel>()->MovePig();
}

Routine MonsterManager::HamjelSponDeley() {
  for (;;) {
    co_await seconds(kPigSeconds);
    const int map = StageManager::instance->curStageId;
    // A pig that is still loose is left alone, and the loop tries again after another 130 seconds.
    if (map != kHomeMap && map != kBossLevelMap && !newObj->activeSelf()) EventHamjelUnitSpon();
  }
}

void MonsterManager::TamingThisMonster(UnitFSM& unitFSM) { unitFSM.TamingSameMonster(); }

}  // namespace vigil
