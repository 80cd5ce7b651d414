/*
 * Synthesizes units from a bag in repeated rounds, following the tiers the player has ticked. The
 * ticks are kept in the save under keys of each bag's own and can be changed in the check box
 * panel. mixAutomatically() shows the mix box, picks a batch, presses its cells as a player would,
 * mixes them and starts over. It ends at the first round that finds no batch.
 */
#include "game/collection/bag/bag_cell.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/synthesis/mix_box.h"
#include "game/collection/unit_formulas.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"

namespace vigil {
namespace {

constexpr std::array<std::string_view, Bag::kFilters> kFilterKeys{"eCheck", "dCheck", "cCheck",
                                                                  "bCheck", "aCheck", "sCheck"};
// Long enough to watch the box fill, and to see what came out of it.
constexpr float kStepPause = 0.3f;
constexpr float kResultPause = 0.7f;

}  // namespace

std::string Bag::filterKey(int num) const { return std::string(kFilterKeys[num]).append(keys().filterSuffix); }

void Bag::OpenCheckBox() {
  toggleFilters();
  // Tick num stands for tier num + 1, and the top tier has none: with a topTier() of 5, ticks 0 to
  // 3 cover tiers 1 to 4.
  for (int num = 0; num + 1 < topTier(); ++num) {
    checks_[num] = WriteJson::instance->GetInt(filterKey(num)) == 1;
    checkObjs[num]->setActive(checks_[num]);
  }
}

void Bag::CheckMix(int num) {
  // A number outside the ticks in use is ignored. A valid one is flipped and saved at once, so
  // OpenCheckBox() finds it next time.
  if (num < 0 || num + 1 >= topTier()) return;
  checks_[num] = !checks_[num];
  checkObjs[num]->setActive(checks_[num]);
  WriteJson::instance->SetInt(filterKey(num), checks_[num]);
}

void Bag::AutoMixButton() {
  // A second press during a run does nothing, so two runs do not share the box.
  if (autoMix) return;
  MixBox::instance->ClosetheMixBox();
  start(mixAutomatically());
}

// Looks at every tier below the top, ticked or not, and counts unlocked units alone.
bool Bag::hasEnoughOfATier() const {
  for (int tier = kLowestTier; tier < topTier(); ++tier) {
    if (std::ssize(unlockedOfTier(tier)) >= kFewestToSynthesize) return true;
  }
  return false;
}

// A boxful of the lowest ticked tier that has enough; empty when none has.
std::vector<BagCell*> Bag::nextAutoMixBatch() const {
  for (int tier = kLowestTier; tier < topTier(); ++tier) {
    if (!checks_[tier - 1]) continue;
    std::vector<BagCell*> batch = unlockedOfTier(tier);
    if (std::ssize(batch) < kFewestToSynthesize) continue;
    // Shortens the batch to what the box takes; the rest waits for a later round.
    batch.resize(std::min<size_t>(batch.size(), kMostToSynthesize));
    return batch;
  }
  return {};
}

void Bag::showAutoMix() {
  UIManager& ui = *UIManager::instance;
  for (Object* rival : {ui.TierUpScreen, ui.GambleScreen, CheckBox}) rival->setActive(false);
  Inventory::instance->waitImage->setActive(true);
  Inventory::instance->mixboxOn = true;
  ui.MixBoxScreen->setActive(true);
  SoundManager::instance->UISound();
}

Routine Bag::mixAutomatically() {
  MixBox& box = *MixBox::instance;
  autoMix = true;
  for (;;) {
    showAutoMix();
    co_await seconds(kStepPause);
    // Chosen anew in each round, after the pause, because mixing changes what the bag holds.
    const std::vector<BagCell*> batch = nextAutoMixBatch();
    Inventory::instance->mixboxOn = true;
    for (BagCell* cell : batch) cell->AbilityReceiveButton();
    co_await seconds(kStepPause);
    // The batch is tested after the second pause, so the last round still shows the box for 0.6
    // seconds. A round that mixes takes 0.3 + 0.3 + 0.7 = 1.3 seconds.
    if (batch.empty()) break;
    box.MixtheUnits();
    co_await seconds(kResultPause);
  }
  // The flag is cleared and the wait image hidden before the box closes, so the next press can
  // start a new run.
  autoMix = false;
  Inventory::instance->waitImage->setActive(false);
  box.ClosetheMixBox();
}

}  // namespace vigil
