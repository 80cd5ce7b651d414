/*
 * Loads the gem kinds and then the saved bag, and turns drops, synthesis results and saved slots
 * into cells. All three go through AddJewel(), which settles the slot, gets a JewelClass from
 * describe() by one of three ways, and only then takes a cell and files it. The rest answers what
 * the shared bag code asks for: save keys, screens, sort order and the auto-lock of each kind.
 */
#include "game/collection/gems/jewel_manger.h"

#include <fmt/format.h>

#include "engine/graphics/visual.h"
#include "engine/widgets/image.h"
#include "game/collection/gems/jewel_data.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/one_direction.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "platform/assets.h"
#include "platform/device.h"

namespace vigil {
namespace {

constexpr Vec2 kAboveDrop{0, 2};

// Kinds count from 1 but these keys from 0, so kind 1 is saved under number 0.
std::string kindLockKey(int id) { return saveKey("jewelClasss", id - 1); }

}  // namespace

int JewelManger::startOrder() const { return start_order::kBags; }

void JewelManger::onStart() {
  // The kinds must be loaded first, since each saved gem takes its name, picture and figures from
  // that table through describe().
  loadKinds();
  LoadInventory();
}

void JewelManger::loadKinds() {
  const Data table = assets().data("data/gems.json");
  jewelCost = table["goldPerGrade"].asInt();
  for (int id = 1; id <= kGemKinds; ++id) {
    JewelBaseClass& kind = jewelClasss[id - 1];
    for (int grade = 1; grade <= kTopGemGrade; ++grade) {
      kind.jewelImage[grade - 1] = &assets().sprite(fmt::format("icons/gem_{}_{}", id, grade));
    }
    kind.jewelNameStrings = texts().jewelStrings[id - 1];
    kind.jewelOptionStrings = texts().jewelOptionStrings[id - 1];
    kind.addOption = table["percentPerGrade"].at(id - 1).asInt();
    kind.lockThis = WriteJson::instance->GetInt(kindLockKey(id)) == 1;
  }
}

// Builds a gem from its kind's table entry, with strength and cost growing in step with the grade.
// At 10 percent and 100 gold for each grade, a gem of grade 3 gives 30 percent and costs 300. An
// unknown kind or grade is logged and yields nothing, which keeps both array lookups below in
// range.
std::optional<JewelClass> JewelManger::describe(int kind, int grade) const {
  if (kind < 1 || kind > kGemKinds || grade < 1 || grade > kTopGemGrade) {
    logWarning(fmt::format("There is no gem of kind {} and grade {}; passed over", kind, grade));
    return std::nullopt;
  }
  const JewelBaseClass& base = jewelClasss[kind - 1];
  return JewelClass{.ID = kind,
                    .rate = grade,
                    .name = base.jewelNameStrings,
                    .jewelImage = base.jewelImage[grade - 1],
                    .optionString = base.jewelOptionStrings,
                    .addOption = base.addOption * grade,
                    .cost = jewelCost * grade};
}

void JewelManger::loadSlot(int slot, int id) { AddJewel(id, false, false, 0, slot, 0, nullptr); }
void JewelManger::addSynthesized(int id, int tier) { AddJewel(id, false, true, tier, 0, 0, nullptr); }

// For a drop the id is ignored, as rollGem() picks the kind. The slot passed in counts only when
// loading, and plusTier only for a drop.
void JewelManger::AddJewel(int id, bool newJewel, bool tierUp, int tierNum, int slot, int plusTier,
                           const Object* monTrans) {
  const bool loading = !newJewel && !tierUp;
  // A newcomer is given a slot here, while a loaded gem keeps the one it was saved in. A negative
  // slot ends the call before anything is rolled or shown.
  if (!loading) slot = slotForNewcomer(info::kGemBagFull);
  if (slot < 0) return;
  // The tier passed in is that of the gems used up, so a synthesis of grade 2 makes a gem of grade
  // 3.
  const std::optional<JewelClass> gem = newJewel ? rollGem(plusTier)
                                        : tierUp ? describe(id, tierNum + 1)
                                                 : savedGem(id, slot);
  // Leaving before takeCell() means that a gem which can't be described uses up no cell.
  if (!gem) return;

  auto& cell = static_cast<JewelData&>(takeCell());
  cell.become(*gem);
  // The mark for new gems stays off for those that come from the save.
  cell.neweff->setActive(!loading);
  file(cell, slot, loading);
  if (tierUp) tellInfo(info::kGemSynthesisSuccessful);
  if (monTrans) JewelDropEffect(gem->jewelImage, monTrans);
}

std::optional<JewelClass> JewelManger::rollGem(int plusTier) const {
  const int kind = random().range(1, kGemKinds + 1);
  // The cap matters because describe() refuses a grade above the top one, and a raised drop would
  // then be lost.
  return describe(kind, std::min(RandomGrade() + plusTier, kTopGemGrade));
}

// A saved grade that is out of range gives no gem, and AddJewel() then leaves that slot unfilled.
// The lock is read separately because describe() leaves it off.
std::optional<JewelClass> JewelManger::savedGem(int id, int slot) const {
  WriteJson& save = *WriteJson::instance;
  std::optional<JewelClass> gem = describe(id, save.GetInt(saveKey(kGemGradeKey, slot)));
  if (gem) gem->itemLock = save.GetInt(saveKey(kGemLockKey, slot)) == 1;
  return gem;
}

int JewelManger::RandomGrade() const { return gemGradeForDraw(random().range(1, kLargestGemDraw + 1)); }

void JewelManger::JewelDropEffect(const Sprite* jewel, const Object* monTrans) const {
  const EffectList& effects = *EffectList::instance;
  const Object& effect = effects.jewelEff->show(monTrans->position() + kAboveDrop, effects.effPool);
  effect.get<SpriteRenderer>()->sprite = jewel;
  effect.get<OneDirection>()->TransReset();
}

// The id isn't checked here, so it must lie between 1 and kGemKinds.
bool JewelManger::AllLockOnOff(int id) const { return jewelClasss[id - 1].lockThis; }

// Changes the table and the save together: AllLockOnOff() answers from the table, and loadKinds()
// restores it from the save at the next start.
void JewelManger::saveKindLock(int id, bool locked) {
  jewelClasss[id - 1].lockThis = locked;
  WriteJson::instance->SetInt(kindLockKey(id), locked);
}

// The grade and lock keys must be the ones JewelData::ReceiveAB() writes and savedGem() reads.
Bag::Keys JewelManger::keys() const { return {"JewelSlotCount", "JewelManager", kGemGradeKey, kGemLockKey, "_jw"}; }
// For a gem baseAB is its kind, so gems of a kind come together whatever their grade.
bool JewelManger::sortsBefore(const BagCell& a, const BagCell& b) const { return a.baseAB < b.baseAB; }

Bag::Screens JewelManger::screens() const {
  const UIManager& ui = *UIManager::instance;
  return {.count = ui.curJewelSlot,
          .capacity = ui.MaxJewelSlot,
          .countOfCapacity = ui.miniJewelSlot,
          .sale = ui.JewelSellScreen,
          .salePrice = ui.JewelSellGold,
          .tierCounts = {ui.JewelE_TierAmount, ui.JewelD_TierAmount, ui.JewelC_TierAmount, ui.JewelB_TierAmount},
          .bulkMenu = ui.JewelTierSellMenu,
          .bulkSale = ui.JewelTierSellScreen,
          .bulkPrice = ui.JewelTierSellGold,
          .bulkCount = ui.JewelSellTierAmount};
}

void JewelManger::toggleBulkMenu() const { UIManager::instance->JewelTierSellMenuOpen(); }
void JewelManger::toggleFilters() const { UIManager::instance->CheckBoxjwScreenOpen(); }

// The white stone stands for its whole grade.
void JewelManger::showBulkTier(int tier) const {
  UIManager::instance->JewelSellTier->sprite = jewelClasss[gem::kDodge - 1].jewelImage[tier - 1];
}

}  // namespace vigil
