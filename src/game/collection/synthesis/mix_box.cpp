/*
 * Keeps the synthesis box as two parallel lists: the slots that hold the copies on show, and the
 * bag cells those copies stand for. A tap puts a cell in or takes it out, and either way ends in a
 * recount, which sets the chance and with it whether the mix button works. Mixing notes the cells
 * and the chance, closes the box, then rolls, removes the cells from their bag and, on success,
 * has that bag add the new piece.
 */
#include "game/collection/synthesis/mix_box.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/collection/bag/bag_cell.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/bag/slot.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/collection/unit_formulas.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/daily/quest_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"

namespace vigil {
namespace {

// The box's slots are numbered apart from those of a bag.
constexpr int kFirstSlotId = 1000;
constexpr float kFailureDelay = 0.2f;

bool isUnit(const BagCell& cell) { return cell.inv == Inventory::instance; }

}  // namespace

void MixBox::onStart() {
  for (int i = 0; i < kMostToSynthesize; ++i)
    slots.push_back(&Slot::make(inventorySlot, slotPanel->object(), kFirstSlotId + i));
  // An index means the same place in both lists, so put() can look for a free entry here and use
  // its position in slots.
  sources_.resize(slots.size());
  showProbability(0);
}

void MixBox::toggle(BagCell& cell) {
  if (cell.itemLock) return tellInfo(info::kMonsterLocked);
  if (cell.checkOn) return release(cell);
  if (cell.ranGrade >= cell.inv->topTier()) return tellCostInfo(costInfo::kTopTierNoSynthesis);
  put(cell);
}

void MixBox::put(BagCell& cell) {
  const auto free = std::ranges::find(sources_, nullptr);
  // With all nine places taken the tap does nothing: the cell stays unchecked and no copy is made.
  if (free == sources_.end()) return;
  *free = &cell;
  cell.setChecked(true);

  // The copy is taken from the cell's own bag, and emptySlot() hands it back to that same bag.
  BagCell& copy = cell.inv->takeCell();
  copy.copyLook(cell);
  copy.buttonChange = true;
  copy.curMixBoxSlot = int(free - sources_.begin());
  slots[copy.curMixBoxSlot]->hold(copy);
  ProbabilityAdd(cell);
}

void MixBox::ProbabilityAdd(const BagCell& added) {
  (isUnit(added) ? itemMix : jewelMix) = true;
  recount();
}

void MixBox::release(const BagCell& cell) {
  const auto entry = std::ranges::find(sources_, &cell);
  if (entry != sources_.end()) ProbabilitySub(int(entry - sources_.begin()));
}

void MixBox::ProbabilitySub(int boxSlot) {
  emptySlot(boxSlot);
  recount();
}

void MixBox::emptySlot(int boxSlot) {
  // The entry is cleared as it is read and a free one returns at once, so reset() can run this
  // over every slot, filled or not.
  BagCell* source = std::exchange(sources_[boxSlot], nullptr);
  if (!source) return;
  source->setChecked(false);
  source->inv->recycle(*std::exchange(slots[boxSlot]->cell, nullptr));
}

std::vector<BagCell*> MixBox::placed() const {
  std::vector<BagCell*> cells = sources_;
  std::erase(cells, nullptr);
  return cells;
}

void MixBox::recount() {
  const std::vector<BagCell*> cells = placed();
  // Zero goes up first, so each early return below leaves the button off. Tiers 2, 2 and 3 stop at
  // the tier check, three cells of tier 2 get 30 percent, and one or two cells get 0.
  showProbability(0);
  if (cells.empty()) return;
  if (itemMix && jewelMix) return tellInfo(info::kSynthesisUnavailable);
  const auto otherTier = [tier = cells.front()->ranGrade](const BagCell* cell) { return cell->ranGrade != tier; };
  if (std::ranges::any_of(cells, otherTier)) return tellInfo(info::kSynthesisNeedsSameTier);
  showProbability(synthesisPercent(int(cells.size())));
}

void MixBox::showProbability(int percent) {
  probability = percent;
  probabilitytext->setNumber(percent);
  mixButton->interactable = percent > 0;
}

void MixBox::MixtheUnits() {
  // Both are copied before reset(), which frees the entries and sets the chance to 0. Without a
  // chance the box still closes, but nothing is used up.
  const std::vector<BagCell*> cells = placed();
  const int percent = probability;
  reset();
  if (percent == 0) return;
  synthesize(cells, percent);
  Inventory::instance->SortOfitemDatas();
  JewelManger::instance->SortOfitemDatas();
}

void MixBox::synthesize(const std::vector<BagCell*>& cells, int percent) {
  const bool success = percent >= random().range(0, 100);
  const BagCell& model = *cells[success ? random().range(0, int(cells.size())) : 0];
  Bag& bag = *model.inv;
  // The model is one of the cells removed below, so what the new piece needs is copied out first.
  const int id = model.id, tier = model.ranGrade;
  const int event = isUnit(model) ? missionEvent::kMonstersSynthesized : missionEvent::kGemsSynthesized;

  for (BagCell* cell : cells) cell->RemoveThisItemData();
  if (!success) {
    after(kFailureDelay, [] { CostManager::instance->AddAniText(texts().textInfo[info::kTierUpgradeFailed]); });
    return;
  }
  QuestManager::instance->MixSuccessCount();
  TutorialManager::instance->MissonCountAddUpdate(event);
  bag.addSynthesized(id, tier);
}

void MixBox::ClosetheMixBox() {
  if (!Inventory::instance->autoMix) reset();
}

void MixBox::reset() {
  for (int i = 0; i < std::ssize(slots); ++i) emptySlot(i);
  // Taking a cell out leaves these flags set; they are cleared only here.
  itemMix = jewelMix = false;
  showProbability(0);
  Inventory::instance->mixboxOn = false;
  mixBoxScreen->setActive(false);
}

}  // namespace vigil
