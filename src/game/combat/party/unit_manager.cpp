#include "game/combat/party/unit_manager.h"

#include "engine/core/scene.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/spawning.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/summon_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/save/write_json.h"
#include "game/core/start_order.h"
#include "game/stages/field/grave.h"
#include "game/stages/field/npc_manager.h"

namespace vigil {
namespace {

constexpr int kGuardLook = 60, kGuardStats = 59;
constexpr Vec2 kBubbleRise{0, 1.5f};

}  // namespace

int UnitManager::startOrder() const { return start_order::kFighters; }

void UnitManager::onStart() {
  restoreAvatar();
  resumeAutoPlayPeriod();
}

void UnitManager::GraveGenerate(Vec2 pos, int MonNum) {
  auto& grave = *Grave->show(pos).get<vigil::Grave>();
  grave.MonNum = MonNum;
  grave.ResetThis();
}

void UnitManager::EventUnitSummon() {
  const NPCManager& town = *scene().findWithTag(tag::kMap)->get<NPCManager>();
  unitEv = &postGuard(town.guardPos01, dialog);
  unitEv01 = &postGuard(town.guardPos02, dialog01);
}

Object& UnitManager::postGuard(Vec2 post, Handle<Object>& bubble) {
  Object& guard = spawnFighter(kGuardLook, post, Role::townGuard()).object();
  SummonManager::instance->SummonUnitInit(guard, kGuardStats);
  bubble = &guardDialog();
  bubble->setActive(false);
  bubble->setParent(&guard);
  bubble->setLocalPosition(kBubbleRise);
  return guard;
}

void UnitManager::UnitEvDestroy() {
  for (Object* guard : {unitEv.get(), unitEv01.get()}) {
    if (!guard) continue;
    // One that was knocked out has got up as a member of the party.
    removeFighter(units, *guard);
    guard->destroy();
  }
}

void UnitManager::UnitSell(int SellunitNum) {
  eachFighter<PlayerParams>(SaveUnits, [&](PlayerParams& unit) {
    if (unit.unitNum == SellunitNum) unit.object().destroy();
  });
}

void UnitManager::UnitSummon(int id) { spawnFighter(id, playerObj->position() + Vec2{0, -0.5f}, Role::guardian()); }

void UnitManager::Load() {
  SaveUnitsNum.clear();
  for (int slot = 0; slot < SummonManager::instance->slotCount; ++slot) {
    SaveUnitsNum.push_back(WriteJson::instance->GetInt(saveKey("UpgradeManager", slot)));
  }
}

void UnitManager::LoadUnit() {
  for (const int id : SaveUnitsNum) {
    if (id != 0) spawnFighter(id, scatterOffset(random()), Role::guardian());
  }
}

}  // namespace vigil
