/*
 * Shows what the next plus level of a unit costs, and buys it with rebirth stones. ABPurchase
 * fills the panel and sets curMonId, which PlusLevelUp then reads to find the entry, so the panel
 * has to be opened before a purchase. A purchase pays, raises and saves the level, and shows the
 * panel again with the new numbers. UnitSearch passes the change on to the fighter, the roster
 * card and the passive skills a moment later.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/collection/archive/collection_manager.h"
#include "game/collection/catalogue/item_database.h"
#include "game/collection/panel/ability_receive.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/collection/unit_formulas.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/skill_create.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/write_json.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/daily/quest_manager.h"

namespace vigil {
namespace {

constexpr float kApplyDelay = 0.2f;

// Returns the first unit of that kind. Empty handles and objects without PlayerParams are skipped,
// and the result is null when the kind is not in the party.
PlayerParams* firstInParty(int id) {
  for (const Handle<Object>& unit : UnitManager::instance->units) {
    PlayerParams* stats = unit ? unit->get<PlayerParams>() : nullptr;
    if (stats && stats->unitNum == id) return stats;
  }
  return nullptr;
}

}  // namespace

// Ids count from 1 and List from 0, so id 1 is List[0]; an id of 0 must not be passed.
int CollectionManager::plusLevelOf(int id) const { return List[id - 1].plusLevel; }

void CollectionManager::ABPurchase(const CollectionManagerList& entry) {
  SoundManager::instance->UIButtonSound();
  // PlusLevelUp looks the entry up as List[curMonId - 1], so plusId has to be the entry's position
  // plus 1.
  curMonId = entry.plusId;
  const Item& kind = itembase->database[curMonId];
  const AbilityReceive& panel = *PlusUpgradeScreen->get<AbilityReceive>();
  panel.UpgradeIcon->sprite = entry.unitIcon;
  panel.nameText->setText(entry.unitDescription);
  panel.levelText->setNumber(entry.plusLevel);
  panel.costText->setNumber(plusLevelPrice(entry.plusLevel));
  panel.attText->setNumber(satAdd(kind.Att, plusLevelAttack(entry.plusLevel)));
  panel.hpText->setNumber(satAdd(kind.Hp, plusLevelHp(entry.plusLevel)));
  PlusUpgradeScreen->setActive(true);
}

void CollectionManager::PlusLevelUp() {
  CollectionManagerList& entry = List[curMonId - 1];
  const int price = plusLevelPrice(entry.plusLevel);
  // Holding exactly the price is enough. With less, the panel closes before anything is paid or
  // raised.
  if (CostManager::instance->rebirthStone < price) {
    PlusUpgradeScreen->setActive(false);
    return tellCostInfo(costInfo::kNotEnoughPrestigeStones);
  }
  CostManager::instance->SubRebirthStone(price);
  entry.plusLevel = satAdd(entry.plusLevel, 1);
  WriteJson::instance->SetInt(saveKey(kPlusLevelKey, entry.id), entry.plusLevel);
  ABPurchase(entry);
  // The routine keeps its own copy of the id, so opening another unit's panel during the delay
  // does not redirect the update.
  start(UnitSearch(curMonId));
  QuestManager::instance->CollrectCount();
}

Routine CollectionManager::UnitSearch(int id) {
  co_await seconds(kApplyDelay);
  // The lookups come after the wait, since the party can change during it. Either may find
  // nothing, and the passive skills are updated all the same.
  if (PlayerParams* fighter = firstInParty(id)) fighter->PlusLevelUpdate();
  if (UpgradeData* card = UpgradeManager::instance->member(id)) card->PlusLevelUpdate();
  SkillCreate::instance->PassiveSkillActiveUpdate();
}

}  // namespace vigil
