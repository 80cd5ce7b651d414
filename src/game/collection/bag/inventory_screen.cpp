/*
 * Switches the bag screen between the Monster and Gems tabs and colours the icons by how full the
 * bags are. OpenItemUI records the tab in jewelbuttonNum, which shownBag reads to pick the bag.
 * BagIcon looks at both bags each time, and also notes in bagTabNum which one is full.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll.h"
#include "game/collection/bag/bag_cell.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/collection/synthesis/mix_box.h"
#include "game/core/ui/ui_manager.h"

namespace vigil {
namespace {

constexpr Color kChosenTab{255, 216, 131, 255};
constexpr Color kOtherTab{255, 216, 131, 125};
constexpr Color kBagWithRoom = Color::rgb(0xd8c293);
constexpr Color kBagFull{200, 31, 61, 255};
constexpr Color kTabWithRoom{119, 129, 135, 68};
constexpr Color kTabFull{200, 31, 61, 100};

}  // namespace

// The tier labels run from the lowest tier up, because RemoveItemTierAmount writes tier 1 to index
// 0.
Bag::Screens Inventory::screens() const {
  const UIManager& ui = *UIManager::instance;
  return {.count = ui.curBagSlot,
          .capacity = ui.MaxBagSlot,
          .countOfCapacity = ui.miniBagSlot,
          .sale = ui.UnitSellScreen,
          .salePrice = ui.UnitSellGold,
          .tierCounts = {ui.E_TierAmount, ui.D_TierAmount, ui.C_TierAmount, ui.B_TierAmount},
          .bulkMenu = ui.TierSellMenu,
          .bulkSale = ui.TierSellScreen,
          .bulkPrice = ui.TierSellGold,
          .bulkCount = ui.UnitSellTierAmount};
}

void Inventory::toggleBulkMenu() const { UIManager::instance->TierSellMenuOpen(); }
void Inventory::toggleFilters() const { UIManager::instance->CheckBoxScreenOpen(); }

Bag& Inventory::shownBag() {
  if (jewelbuttonNum == kGemTab) return *JewelManger::instance;
  return *this;
}

void Inventory::OpenItemUI(int buttonNum) {
  MixBox::instance->ClosetheMixBox();
  // The exchange stores the new tab and compares the old one, so the scroll position is set only
  // on a real change of tab.
  if (std::exchange(jewelbuttonNum, buttonNum) != buttonNum) scrollRect->setVerticalNormalizedPosition(1);
  for (const int tab : {kMonsterTab, kGemTab}) {
    tabLabels[tab]->color = tab == buttonNum ? kChosenTab : kOtherTab;
    tabMarks[tab]->setActive(tab == buttonNum);
  }

  UIManager& ui = *UIManager::instance;
  JewelManger& gems = *JewelManger::instance;
  for (Object* part : {page, ui.bagSlot}) part->setActive(buttonNum == kMonsterTab);
  for (Object* part : {gems.page, ui.jewelSlot}) part->setActive(buttonNum == kGemTab);
  // Panels of both bags are closed, so none stays open over the other bag's page.
  for (Object* panel : {ui.BuyBagSlotScreen, ui.TierSellMenu, ui.JewelTierSellMenu, CheckBox, gems.CheckBox}) {
    panel->setActive(false);
  }
}

void Inventory::ClosetheNewButton() {
  // The list type is spelled out because the two pointers have different types, from which a plain
  // braced list could not deduce one.
  for (const Bag* bag : std::initializer_list<const Bag*>{this, JewelManger::instance}) {
    for (const BagCell* cell : bag->cells()) cell->neweff->setActive(false);
  }
}

void Inventory::BagIcon() {
  const bool gemsFull = JewelManger::instance->full();
  // The tab bar has one icon for both bags, so either being full is enough to change it, while the
  // two icons below follow their own bag.
  bagIcon->color = full() || gemsFull ? kBagFull : kBagWithRoom;
  monIcon->color = full() ? kTabFull : kTabWithRoom;
  jewelIcon->color = gemsFull ? kTabFull : kTabWithRoom;
  // When both are full the Monster bag takes precedence. When neither is, the last value stays.
  if (full() || gemsFull) bagTabNum = full() ? kMonsterTab : kGemTab;
}

}  // namespace vigil
