/*
 * Keeps one entry per unit kind, shows it as a row and saves its progress. onStart() must run
 * first, since it fills List and gives each entry the row that drawRow() writes to. An entry goes
 * from None to Ready when its kind is first owned, then to Claimed when the player collects; a
 * top-tier unit takes it to TopTier from any of these. Each payment raises the shared count and
 * with it the next reward, so changes end in UpdateItems(), which redraws every row and saves.
 */
#include "game/collection/archive/collection_manager.h"

#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/collection/catalogue/item_database.h"
#include "game/collection/tiers.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/write_json.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/daily/quest_item.h"

namespace vigil {
namespace {

constexpr int kRewardStep = 5;
// Kinds of this summon tier have no day of their own.
constexpr int kLegendaryTier = 10;
constexpr Color kSilhouette{0, 0, 0, 200};
constexpr Color kOutOfReach{255, 255, 255, 161};

// Saved progress is found by these strings, so changing one makes existing saves read as if
// nothing had been stored under it.
constexpr const char* kCountKey = "CollectionCount";
// Each is followed by the entry's index.
constexpr std::string_view kDiscoveredKey = "CollectionNewMon";
constexpr std::string_view kRewardKey = "CollectionRewardYet";
constexpr std::string_view kLockKey = "CollectionAllLock";

std::string dayLabel(const CollectionManager::CollectionManagerList& entry) {
  if (entry.newMon) return fmt::format("{} DAY", entry.stage);
  return entry.stage != 0 ? "???? DAY" : "";
}

}  // namespace

int CollectionManager::startOrder() const { return start_order::kArchive; }

void CollectionManager::onStart() {
  // A count below 1 would make the reward zero or less.
  count = std::max(WriteJson::instance->GetInt(kCountKey), 1);
  // Unit ids start at 1, so the database's element 0 gets no entry.
  for (int id = 1; id < std::ssize(itembase->database); ++id) loadEntry(id);
  // Rows are made only once List is complete: their buttons hold references to its elements, which
  // a further push_back could move. For the same reason List must not grow or be reordered later.
  for (CollectionManagerList& entry : List) makeRow(entry);
}

void CollectionManager::loadEntry(int id) {
  const Item& kind = itembase->database[id];
  // Saves use the index, not the unit id: kind 7 is stored under 6.
  const auto saved = [id](std::string_view key) { return WriteJson::instance->GetInt(saveKey(key, id - 1)); };
  const bool hasDay = kind.GambleTeir != kLegendaryTier;
  const int state = saved(kRewardKey);
  // A saved state outside the enum becomes None and a plus level below 1 becomes 1, so the rest of
  // the class need not check them.
  List.push_back({.id = id - 1,
                  .plusId = id,
                  .unitIcon = kind.Sprite,
                  .unitDescription = kind.Title,
                  .stage = hasDay ? kind.Rarity : 0,
                  .newMon = saved(kDiscoveredKey) != 0,
                  .rewardYet = state >= 0 && state <= int(Reward::TopTier) ? Reward(state) : Reward::None,
                  .plusLevel = std::max(saved(kPlusLevelKey), 1),
                  .lockThis = saved(kLockKey) == 1});
  // try_emplace keeps the first kind found for a day, so of several kinds with the same day the
  // lowest id wins.
  if (hasDay) stageId.try_emplace(kind.Rarity, id);
}

void CollectionManager::makeRow(CollectionManagerList& entry) {
  QuestItem& row = *button().get<QuestItem>();
  row.object().setParent(&scroll->object());
  row.icon->sprite = entry.unitIcon;
  row.unitDescription->setText(entry.unitDescription);
  const auto bind = [&entry](Button& control, std::string_view name, Button::Action action) {
    control.object().name = fmt::format("{}({})", name, entry.id);
    control.onClick = std::move(action);
  };
  bind(*row.thisButton, "Purchase", [this, &entry] { Purchase(entry); });
  bind(*row.plusUpButton, "ABPurchase", [this, &entry] { ABPurchase(entry); });
  bind(*row.iconButton, "StagePurchase", [this, &entry] { StagePurchase(entry); });
  entry.thisOBJ = &row;
  drawRow(entry);
}

void CollectionManager::drawRow(const CollectionManagerList& entry) const {
  const QuestItem& row = *entry.thisOBJ;
  const bool topTier = entry.newMon && entry.rewardYet == Reward::TopTier;
  row.icon->color = entry.newMon ? kWhite : kSilhouette;
  row.dia->color = row.cost->color = entry.newMon ? kWhite : kOutOfReach;
  row.count->setText(dayLabel(entry));
  // The price comes from the shared count, not from the entry, so one claim changes the figure on
  // all rows.
  row.cost->setNumber(reward());
  row.gTier->setActive(topTier);
  row.plusUpButton->setActive(topTier);
  // This relies on the order of the enum: Claimed and TopTier both hide the claim button, while
  // None and Ready show it. It can be pressed only at Ready.
  row.thisButton->setActive(!entry.newMon || entry.rewardYet < Reward::Claimed);
  row.thisButton->interactable = entry.rewardYet == Reward::Ready;
  if (entry.rewardYet == Reward::Ready) newButton->setActive(true);
}

void CollectionManager::UpdateItems() {
  for (const CollectionManagerList& entry : List) {
    drawRow(entry);
    // The discovered flag, plus level and lock are not written here; discover() and saveKindLock()
    // write the first and the last themselves.
    WriteJson::instance->SetInt(saveKey(kRewardKey, entry.id), int(entry.rewardYet));
  }
  WriteJson::instance->SetInt(kCountKey, count);
}

void CollectionManager::noteOwned(int id, int tier) {
  // The order matters. For a new kind first owned at the top tier, this call sets Ready, and the
  // next one then pays that reward and moves on to TopTier. The other way round, the kind would
  // already count as discovered and nothing would be paid.
  NewMonActive(id);
  if (tier == kTopTier) NewGMonActive(id);
}

void CollectionManager::NewMonActive(int id) {
  if (!List[id - 1].newMon) discover(List[id - 1], Reward::Ready, info::kNewArchiveEntry);
}

void CollectionManager::NewGMonActive(int id) {
  CollectionManagerList& entry = List[id - 1];
  if (entry.rewardYet == Reward::TopTier) return;
  // The plus button is about to take the claim button's place.
  if (entry.rewardYet == Reward::Ready) payReward();
  discover(entry, Reward::TopTier, info::kTopTierFound);
}

void CollectionManager::discover(CollectionManagerList& entry, Reward state, int message) {
  entry.newMon = true;
  entry.rewardYet = state;
  WriteJson::instance->SetInt(saveKey(kDiscoveredKey, entry.id), 1);
  newButton->setActive(true);
  tellInfo(message);
  // Also saves the count that NewGMonActive() may just have raised through payReward().
  UpdateItems();
}

// The first reward is 5 * 1 = 5, the second 10, the third 15.
int CollectionManager::reward() const { return satMul(kRewardStep, count); }

void CollectionManager::payReward() {
  // Paid before the count goes up, since reward() reads it. The new count is not saved here, so
  // callers must go on to UpdateItems().
  CostManager::instance->AddToDia(reward());
  count = satAdd(count, 1);
}

void CollectionManager::Purchase(CollectionManagerList& entry) {
  // A second call for the same entry finds Claimed and pays nothing.
  if (entry.rewardYet != Reward::Ready) return;
  SoundManager::instance->UIButtonSound();
  payReward();
  entry.rewardYet = Reward::Claimed;
  UpdateItems();
  newButton->setActive(false);
}

void CollectionManager::StagePurchase(const CollectionManagerList& entry) const {
  SoundManager::instance->UIButtonSound();
  // An undiscovered kind gets a message that doesn't give its day away.
  if (!entry.newMon) return tellCostInfo(costInfo::kUndiscoveredMonster);
  CostManager::instance->TextInfoScreen(
      fillText(texts().NotEnoughCostInfo[costInfo::kMonsterAppearsOnDay], entry.stage));
}

// The id must lie between 1 and List.size(), as in the other methods that take a unit id.
bool CollectionManager::NewMonCheck(int id) const { return List[id - 1].newMon; }
bool CollectionManager::AllLockOnOff(int id) const { return List[id - 1].lockThis; }

void CollectionManager::saveKindLock(int id, bool locked) {
  List[id - 1].lockThis = locked;
  // Written at once, so memory and save agree without a call to UpdateItems().
  WriteJson::instance->SetInt(saveKey(kLockKey, id - 1), locked);
}

}  // namespace vigil
