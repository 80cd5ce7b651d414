/*
 * Runs the roster's membership: it loads the saved row, admits, sorts and withdraws members, and
 * saves the result. AddUpgradeItem() is the way in for loaded and new members alike; it obtains a
 * record, makes a card and a fighter, seats the card and starts the delayed routines that complete
 * the member. UpgradeDatas holds the members and Upgradeslots the places, and the two must change
 * together with curUpgradeSlot. Level and gems are stored by kind, so withdrawing a member has to
 * clear them.
 */
#include "game/collection/roster/upgrade_manager.h"

#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "game/collection/archive/collection_manager.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/catalogue/item_database.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/collection/roster/upgrade_slot.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/spawning.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/skills/skill_create.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "platform/device.h"

namespace vigil {
namespace {

// Members appear scattered about a point just below the middle of the map.
constexpr Vec2 kMusterPoint{0, -0.96f};
constexpr float kMusterReach = 2.5f;
constexpr float kSettleDelay = 1;

std::string slotKey(int slot) { return saveKey("UpgradeManager", slot); }

}  // namespace

int UpgradeManager::startOrder() const { return start_order::kRoster; }

void UpgradeManager::onStart() {
  // A stored 0 means that no cap was saved, and the default stays. The cap must be known before
  // cards are loaded, since their price labels depend on it, and the slots must exist before
  // LoadUpgrade() walks them.
  if (const int cap = WriteJson::instance->GetInt(kLevelCapKey); cap > 0) unitLevelMax = cap;
  while (std::ssize(Upgradeslots) < SummonManager::instance->slotCount) AddSlot();
  LoadUpgrade();
  start(NewButtonUpdate());
}

void UpgradeManager::AddSlot() {
  Object& slot = UpgradeinventorySlot();
  slot.setParent(&UpgradeslotPanel->object());
  Upgradeslots.push_back(slot.get<UpgradeSlot>());
}

// Gaps in the saved row close up, so it is saved again once all of it has been read.
void UpgradeManager::LoadUpgrade() {
  for (int slot = 0; slot < std::ssize(Upgradeslots); ++slot) {
    // Members take the first free slot: a saved row of 5, 0, 8 is seated and then saved as 5, 8,
    // 0. Saving inside this loop could overwrite slots not read yet.
    if (const int id = WriteJson::instance->GetInt(slotKey(slot)); id != 0)
      AddUpgradeItem(id, false, false, 0, nullptr);
  }
  if (!UpgradeDatas.empty()) SaveUpgrade();
}

void UpgradeManager::SaveUpgrade() const {
  for (int slot = 0; slot < std::ssize(Upgradeslots); ++slot) {
    const UpgradeData* card = Upgradeslots[slot]->card;
    // Free slots are written as 0, or a member that has left would come back on the next load.
    WriteJson::instance->SetInt(slotKey(slot), card ? card->id : 0);
  }
  for (const UpgradeData* card : UpgradeDatas) card->ReceiveAB();
}

UpgradeData* UpgradeManager::member(int id) const {
  const auto found = std::ranges::find(UpgradeDatas, id, &UpgradeData::id);
  return found == UpgradeDatas.end() ? nullptr : *found;
}

bool UpgradeManager::AddUpgradeItem(int id, bool newUnit, bool invAddUnit, int slot, Object* unit) {
  if (id < 1 || id > kUnitKinds) {
    logWarning(fmt::format("The roster passes over {}, which is no unit kind", id));
    return false;
  }
  const auto free = std::ranges::find(Upgradeslots, nullptr, &UpgradeSlot::card);
  // What can refuse the member is checked before a card or fighter is made, so a false result
  // leaves the roster as it was.
  if (member(id) || free == Upgradeslots.end()) return false;
  const std::optional<UnitRecord> record = recordFor(id, newUnit, invAddUnit, slot);
  if (!record) return false;

  UpgradeData& card = makeCard(*Upgradedatabase->FetchItemByID(id), *record);
  card.thisUnit = unit ? unit : &summonFighter(id);
  seat(card, int(free - Upgradeslots.begin()));
  UpgradeDatas.push_back(&card);
  ++curUpgradeSlot;
  CollectionManager::instance->noteOwned(id, record->tier);
  // Loading passes newUnit as false and so does not save here, while the row is still being read.
  if (newUnit) SaveUpgrade();
  // This push comes first, after half a second, with the figures from become(). InitRange()
  // refreshes the card after one second, and the push that follows brings the gems.
  start(UnitSearch(&card, true, Health::Refill));
  start(AfterSortOfUpgradeData());
  start(InitRange(&card));
  return true;
}

std::optional<UnitRecord> UpgradeManager::recordFor(int id, bool newUnit, bool invAddUnit, int slot) const {
  // A loaded member has its own record and a unit from the bag keeps the one it had there. A fresh
  // roll happens for neither.
  if (!newUnit) return loadRecord(RecordForm::Member, id);
  if (invAddUnit) return loadRecord(RecordForm::Bag, slot);
  return rollRecord(withTierBonus(RandomGrade(), CashShopManager::instance->summonBonusing), random());
}

int UpgradeManager::RandomGrade() const { return tierForDraw(random().range(1, kLargestUnitDraw + 1)); }

Object& UpgradeManager::summonFighter(int id) const {
  return spawnFighter(id, kMusterPoint + random().offset(kMusterReach, kMusterReach), Role::guardian()).object();
}

UpgradeData& UpgradeManager::makeCard(const Item& kind, const UnitRecord& record) {
  UpgradeData& card = *UpgradeinventoryItem().get<UpgradeData>();
  // A level that is absent or was cleared to 0 by RemoveItem() becomes 1.
  card.become(kind, record, std::max(WriteJson::instance->GetInt(saveKey(kMemberLevelKey, kind.ID)), 1));
  card.AbilityButton->onClick = [this, &card] { AbilityButton(card); };
  card.evTrigger->onPress = [this, &card] { OnPointerDown(card); };
  // The release just lowers the flag; the running routine sees it after its attempt and ends by
  // itself.
  card.evTrigger->onRelease = [this] { buttonDownOn = false; };
  return card;
}

// Fills the new slot without emptying the old one, so a caller that moves a card must free its
// former slot.
void UpgradeManager::seat(UpgradeData& card, int slot) {
  Upgradeslots[slot]->hold(&card);
  card.slot = slot;
  card.object().setParent(&Upgradeslots[slot]->object());
  card.AbilityButton->object().name = fmt::format("AbilityButton({})", slot);
  card.evTrigger->object().name = fmt::format("UpgradeButton({})", slot);
}

// A newcomer gets its share of the passive skills once they have had time to load.
Routine UpgradeManager::AfterSortOfUpgradeData() {
  co_await seconds(kSettleDelay);
  SkillCreate::instance->PassiveSkillActiveUpdate();
}

// The first refresh of a card, with which its gems take effect. It still belongs to the member's joining, which the
// fighter ends whole.
Routine UpgradeManager::InitRange(Handle<UpgradeData> card) {
  co_await seconds(kSettleDelay);
  if (card) UpdateUnitData(*card, Health::Refill);
}

void UpgradeManager::SortOfUpgradeData() {
  // Higher tiers come first, then the higher baseAB: tier 5 with 100 stands before tier 4 with
  // 900. Equal members keep their order.
  std::ranges::stable_sort(UpgradeDatas, std::greater{},
                           [](const UpgradeData* card) { return std::pair(card->ranGrade, card->baseAB); });
  // All slots are emptied before any card is seated, so no slot keeps a card that has moved.
  for (UpgradeSlot* slot : Upgradeslots) slot->hold(nullptr);
  for (int slot = 0; slot < std::ssize(UpgradeDatas); ++slot) seat(*UpgradeDatas[slot], slot);
  SaveUpgrade();
}

void UpgradeManager::AbilityButton(UpgradeData& thisUpgrade) const {
  thisUpgrade.AbilityReceiveButton();
  SoundManager::instance->UIButtonSound();
}

void UpgradeManager::RemoveItem() {
  UpgradeData* card = member(curId);
  if (!card) return;
  UIManager::instance->UnitOutScreen->setActive(false);
  // A full bag ends the withdrawal before the member is touched. The question is closed by then,
  // but the detail panel stays open.
  if (Inventory::instance->full()) return tellInfo(info::kMonsterBagFull);
  UIManager::instance->UnitAbilityScreen->setActive(false);

  // The fighter files the unit with the tier that it knows, which lags behind the card's.
  UnitFSM& fighter = *card->thisUnit->get<UnitFSM>();
  fighter.playerParams->grade = card->ranGrade;
  fighter.UnitOut();

  // The next member of this kind would otherwise start with the old gems and level.
  card->ResetJewelSlot();
  WriteJson::instance->SetInt(saveKey(kMemberLevelKey, curId), 0);
  // The slot and the list let go of the card before it is destroyed, since both hold plain
  // pointers. Saving comes last, so the row no longer names the member.
  Upgradeslots[card->slot]->hold(nullptr);
  std::erase(UpgradeDatas, card);
  --curUpgradeSlot;
  card->object().destroy();
  SaveUpgrade();
}

}  // namespace vigil
