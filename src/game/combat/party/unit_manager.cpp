//INC unit_manager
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
