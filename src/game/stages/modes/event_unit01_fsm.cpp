/*
 * Runs a standing spawner from its waking to its destruction. Both ways of summoning end in wake,
 * which starts an endless loop of bursts that asks DefenceManager for each monster. Death arrives
 * through the deadEvent set in onCreate and leads to fall, which ends the loop, takes the unit off
 * the enemy list and hides it.
 */
#include "game/stages/modes/event_unit01_fsm.h"

#include "engine/graphics/rig.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/tags.h"
#include "game/core/pools/effect_list.h"
#include "game/core/presentation/sorting_order.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"

namespace vigil {
namespace {

constexpr int kBurstLength = 20;
// A pace is the share of the wave's interval between two monsters; a rest is the seconds between two bursts.
constexpr float kNestPace = 0.8f, kNestRest = 5;
constexpr float kCrystalPace = 0.3f, kCrystalRest = 1;
constexpr int kBaseOrder = 100;

}  // namespace

void EventUnit01FSM::onCreate() {
  object().tag = tag::kEnemy;
  spr = object().get<Rig>();
  playerParams = object().get<PlayerParams>();
  playerParams->enemy = playerParams->ev_Unit01 = true;
  playerParams->deadEvent = [this] { fall(); };
}

void EventUnit01FSM::SummonBat() { wake(kNestPace, kNestRest); }

void EventUnit01FSM::SummonCrystal() {
  // A repeated call would list the crystal twice, so it is ignored until summonFirst is cleared.
  if (std::exchange(summonFirst, true)) return;
  MonsterManager::instance->enemies.emplace_back(&object());
  // At a wave interval of 2 seconds, crystal 1 sends a monster every 0.6 seconds and crystal 2
  // every 1.2.
  wake(kCrystalPace * float(crystalNum), kCrystalRest);
}

void EventUnit01FSM::wake(float pace, float rest) {
  spr->sortingOrder = orderAtHeight(kBaseOrder, position().y);
  playerParams->isDead = dead = false;
  stopAllRoutines();
  start(sendBursts(pace, rest));
}

Routine EventUnit01FSM::sendBursts(float pace, float rest) {
  for (;;) {
    if (!crystal) spr->animator().play("BatNestAwake");
    // Read once per burst, so a change of speed shows from the next burst on.
    const float interval = DefenceManager::instance->sponSpeed * pace;
    for (int sent = 0; sent < kBurstLength; ++sent) {
      co_await seconds(interval);
      DefenceManager::instance->DfOpBatSponMon(position() + pos);
    }
    if (!crystal) spr->animator().play("BatNestRest");
    co_await seconds(rest);
  }
}

void EventUnit01FSM::fall() {
  if (dead) return;
  playerParams->isDead = dead = true;
  std::erase_if(MonsterManager::instance->enemies, [this](const Object* enemy) { return enemy == &object(); });
  EffectList& effects = *EffectList::instance;
  effects.enemyDeadEff->show(position() + Vec2{0, 0.5f}, effects.effPool).setScale(2);
  if (crystal) DefenceManager::instance->offense01 = 2;
  stopAllRoutines();
  // Scheduled after stopAllRoutines, so that it is not stopped along with the bursts.
  after(0.5f, [this] { setActive(false); });
}

}  // namespace vigil
