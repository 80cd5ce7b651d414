// The draw of a unit kind, and the Monster Store.
#include "game/meta/summon/gamble_manager.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/collection/archive/collection_manager.h"
#include "game/collection/catalogue/item_database.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/realtime_database.h"
#include "game/core/save/saved_counts.h"
#include "game/core/save/write_json.h"
#include "game/core/time_text.h"
#include "game/core/wallet/cost_manager.h"
#include "game/meta/summon/gamble_data.h"
#include "game/texts/translation_manager.h"
#include "platform/assets.h"

namespace vigil {
namespace {

constexpr int kRefreshesPerUpload = 16;
constexpr int kUndiscoveredOfferPercent = 5;

std::string offerKey(int slot) { return saveKey("Gamble", slot); }

}  // namespace

void GambleManager::onCreate() {
  const Data table = assets().data("data/shop.json")["monsterStore"];
  GambleSlotAmount = table["slots"].asInt(1, 12);
  gambleCoolCountMax = table["refreshSeconds"].asInt(1, kLargestInt);
  summonAllCardAmountMax = table["ticketCapacity"].asInt(1, kLargestInt);
  autoCardCountMax = table["autoSummonSteps"].asInt(1, kLargestInt);
}

// The tier lists must be built before the store opens, since a first run draws its offers from
// them.
void GambleManager::onStart() {
  loadCards();
  buildTierLists();
  openStore();
  start(countDownToRefresh());
}

void GambleManager::buildTierLists() {
  for (int id = 1; id <= kUnitKinds; ++id) {
    // A tier outside 0 to 10 makes at() throw. The draws use tiers 1 to 10 only.
    gambleItemClass_T.at(size_t(ItemDatabase::instance->FetchItemByID(id)->GambleTeir)).push_back(id);
  }
}

// The upper end of the range is left out, hence the + 1: rolls run from 1 to 20000. A roll of 40
// gives tier 10, 41 gives tier 9, and anything above 17000 gives tier 1.
int GambleManager::CardRandomGrade() { return summonTierOfRoll(random().range(1, kSummonRollMax + 1)); }

int GambleManager::RandomGrade() { return summonTierOfRoll(random().range(1, kSummonRollMax + 1), kShopGrades); }

int GambleManager::RandomSummonUnit() {
  const std::vector<int>& kinds = gambleItemClass_T[size_t(CardRandomGrade())];
  // Each tier needs at least one kind, as an empty list has no index that at() accepts.
  return kinds.at(size_t(random().range(0, int(kinds.size()))));
}

// Draws again until a kind is discovered or let through, at most kUnitKinds + 1 times. Draws can
// repeat, so 0 may come back even though some kind is discovered.
int GambleManager::drawDiscoveredKind(int undiscoveredPercent) {
  for (int tries = 0; tries <= kUnitKinds; ++tries) {
    const int id = RandomSummonUnit();
    if (CollectionManager::instance->List[size_t(id - 1)].newMon) return id;
    if (undiscoveredPercent > 0 && random().range(0, 100) < undiscoveredPercent) return id;
  }
  return 0;
}

void GambleManager::openStore() {
  for (int slot = 0; slot < GambleSlotAmount; ++slot) Gambleslots.push_back(&GambleSlot());
  Gambles.resize(Gambleslots.size());

  const bool firstRun = WriteJson::instance->GetInt("GameStart") == 0;
  for (int slot = 0; slot < GambleSlotAmount; ++slot) {
    AddGamble(firstRun ? RandomGambleUnit() : WriteJson::instance->GetInt(offerKey(slot)));
  }
  // Set after the offers are saved, so a first run that is cut short before this draws them again.
  if (firstRun) saveValue("GameStart", 1);
  gambleResetButton->interactable = !firstRun;
  allBuyItemsNum = loadCount("AllBuyItemsNum", GambleSlotAmount);
  gambleCoolCount = loadCount("GambleCoolTime", gambleCoolCountMax);
}

// Fills the first free slot and saves the kind under it. An id out of range, such as the 0 of a
// failed draw or an empty saved slot, leaves the slot free.
void GambleManager::AddGamble(int id) {
  const auto free = std::ranges::find(Gambles, nullptr);
  if (id < 1 || id > kUnitKinds || free == Gambles.end()) return;
  const int slot = int(free - Gambles.begin());
  *free = &GambleItem(*Gambleslots[size_t(slot)], slot);
  (*free)->offer(slot, id);
  saveValue(offerKey(slot), id);
}

void GambleManager::CheckSummonUnit01() { AddGamble(drawDiscoveredKind(kUndiscoveredOfferPercent)); }

void GambleManager::ResetGamble() {
  allBuyItemsNum = 0;
  SoundManager::instance->UIButtonSound();
  CostManager& wallet = *CostManager::instance;
  if (wallet.diacost < kRefreshPrice) return wallet.NotEnoughCost(texts().textInfo[info::kNotEnoughDiamonds]);
  wallet.SubToDia(kRefreshPrice);
  ResetItem();
}

void GambleManager::ResetItem() {
  // Every sixteenth refresh uploads the save. If an upload is already running, this one is skipped
  // and the count starts over.
  if (++resetCount == kRefreshesPerUpload) {
    resetCount = 0;
    if (!RealtimeDatabase::instance->serverSaving01) RealtimeDatabase::instance->SaveData();
  }
  // Stays off until the next tick of the countdown, so quick presses cannot pay for several
  // refreshes.
  gambleResetButton->interactable = false;
  for (int slot = 0; slot < GambleSlotAmount; ++slot) {
    saveValue(GambleData::boughtKey(slot), 0);
    // The slot is emptied as its offer is destroyed, because AddGamble() looks for empty slots;
    // all are cleared before the new draws begin.
    if (GambleData* offer = std::exchange(Gambles[size_t(slot)], nullptr)) offer->object().destroy();
  }
  for (int slot = 0; slot < GambleSlotAmount; ++slot) CheckSummonUnit01();
  // AddGamble() saves only the slots it fills. This also writes 0 for those left free, or their
  // old offers would return at the next start.
  SaveGamble();
  setCountdown(gambleCoolCountMax);
}

void GambleManager::SaveGamble() const {
  for (int slot = 0; const GambleData* offer : Gambles) saveValue(offerKey(slot++), offer ? offer->id : 0);
}

void GambleManager::AllBuyItems() {
  if (++allBuyItemsNum >= GambleSlotAmount) ResetGamble();
  // Saved after the possible refresh, so buying out the store stores 0 and not the full count.
  saveValue("AllBuyItemsNum", allBuyItemsNum);
}

void GambleManager::setCountdown(int secondsLeft) {
  gambleCoolCount = secondsLeft;
  gambleResetTime->setText(minutesAndSeconds(secondsLeft));
  // Saved at every tick, so the wait goes on from the same second after a restart.
  saveValue("GambleCoolTime", secondsLeft);
}

Routine GambleManager::countDownToRefresh() {
  for (;;) {
    co_await seconds(1);
    // Comes before the branch, since ResetItem() switches the button off again for one more
    // second.
    gambleResetButton->interactable = true;
    // Refreshes in place of showing zero: from a full count of 3 the label reads 3, 2, 1, 3. This
    // refresh costs no diamonds.
    if (gambleCoolCount > 1) {
      setCountdown(gambleCoolCount - 1);
    } else {
      ResetItem();
    }
  }
}

}  // namespace vigil
