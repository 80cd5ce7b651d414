#include "game/combat/party/summon_manager.h"

#include "engine/widgets/label.h"
#include "game/collection/catalogue/item_database.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/spawning.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/save/write_json.h"
#include "game/core/start_order.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/daily/quest_manager.h"
#include "game/stages/field/grave.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr float kMessageSeconds = 2;
constexpr int kFullRosterReminders = 5;
constexpr int kSkillSquad = 10;

void giveBaseStats(PlayerParams& params, int hp, int attack) {
  params.maxHpReceive = hp;
  params.attackMinReceive = attack;
  params.InitParams();
}

}  // namespace

int skillUnitKind(int level) {
  constexpr std::array kKindByTenLevels{1, 2, 3, 4, 7, 6, 10, 51, 18, 21, 43};
  return kKindByTenLevels[std::clamp(level, 0, 100) / 10];
}

int SummonManager::startOrder() const { return start_order::kSummonManager; }

void SummonManager::onStart() {
  // No kind is a member twice, so further slots could never be filled.
  slotCount = std::clamp(WriteJson::instance->GetInt("MemberslotCount"), kFewestSlots, kUnitKinds);
  InitMpBarSize();
  start(regenerate());
}

Routine SummonManager::regenerate() {
  for (;;) {
    co_await seconds(kManaStep);
    curMp += coolTime / 10;
    UpdateAfterReceiveSummonMana();
    InitMpBarSize();
    showCounts();
  }
}

void SummonManager::UpdateAfterReceiveSummonMana() { curMp = std::min(curMp, maxMp); }

void SummonManager::InitMpBarSize() {
  curMp = std::max(curMp, 0.f);
  UnitManager::instance->hero->playerParams->MPUp(curMp, maxMp);
}

void SummonManager::showCounts() {
  summmonSlotf->setNumber(UpgradeManager::instance->curUpgradeSlot);
  SetSlot();
  MainManager::instance->summmonSlotf->setNumber(MainManager::instance->soulSummonSlots);
}

void SummonManager::SetSlot() { summmonSoltb->setNumber(slotCount); }

void SummonManager::showMessage(std::string_view text) {
  summmonInfoText->setText(text);
  showMessagePanel();
}

void SummonManager::showMessagePanel() {
  summmonInfo->setActive(true);
  after(kMessageSeconds, [this] { summmonInfo->setActive(false); });
}

void SummonManager::GetSummonMana(int MonNum, Vec2 MonPos, Object* grave) {
  const float price = summonMp * static_cast<float>(MainManager::instance->SummonLevel);
  if (grave) grave->get<Grave>()->alreadyAct = false;
  if (curMp < price) {
    showMessage(texts().NotEnoughCostInfo[costInfo::kNotEnoughMp]);
  } else {
    curMp -= price;
    summon(MonNum, MonPos);
    if (grave) grave->setActive(false);
    QuestManager::instance->SummonCount();
  }
  InitMpBarSize();
}

void SummonManager::summon(int MonNum, Vec2 MonPos) {
  const UpgradeManager& roster = *UpgradeManager::instance;
  if (roster.curUpgradeSlot >= slotCount) {
    if (infoCount < kFullRosterReminders) {
      ++infoCount;
      summmonInfoText->setText(texts().NotEnoughCostInfo[costInfo::kGuardianSlotsFull]);
    }
    showMessagePanel();
    EffectList::instance->summonLightEff->show(MonPos, &summonSoul(MonNum, MonPos).object());
  } else if (roster.CheckIfUnitIsInInventory(MonNum)) {
    showMessage(texts().NotEnoughCostInfo[costInfo::kIdenticalGuardian]);
    summonSoul(MonNum, MonPos);
  } else {
    summonMember(MonNum, MonPos);
  }
}

void SummonManager::summonMember(int MonNum, Vec2 MonPos) {
  UnitFSM& member = spawnFighter(MonNum, MonPos, Role::guardian());
  UpgradeManager::instance->AddUpgradeItem(member.id, true, false, 0, &member.object());
}

UnitFSM& SummonManager::summonSoul(int MonNum, Vec2 MonPos) {
  ++MainManager::instance->soulSummonSlots;
  return spawnFighter(MonNum, MonPos, Role::soulUnit());
}

void SummonManager::AddUnitTest(int MonNum) { summonMember(MonNum, UnitManager::instance->playerObj->position()); }

void SummonManager::SummonUnitInit(Object& Unit, int id) {
  const Item* kind = ItemDatabase::instance->FetchItemByID(id);
  if (kind) giveBaseStats(*Unit.get<PlayerParams>(), kind->Hp, kind->Att);
}

void SummonManager::SummmonSkill(int level, int damage) {
  for (int count = 0; count < kSkillSquad; ++count) {
    const Vec2 place = UnitManager::instance->playerObj->position() + scatterOffset(random());
    giveBaseStats(*spawnFighter(skillUnitKind(level), place, Role::summonedBySkill()).playerParams, damage, damage);
  }
}

}  // namespace vigil
