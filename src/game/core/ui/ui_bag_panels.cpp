#include "engine/widgets/label.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/combat/party/summon_manager.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/ui/ui_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int kMonsterBag = 0;

// An offer of one slot more; where no more are sold it shows the largest count and no price.
void showSlotOffer(Label& price, Label& current, Label& next, int slots, bool largest, int cost) {
  current.setNumber(slots);
  if (largest) {
    price.setText(texts().maxString);
    next.setNumber(slots);
  } else {
    price.setNumber(cost);
    next.setNumber(satAdd(slots, 1));
  }
}

}  // namespace

// The bag opens beside the store, to show where the purchases go.
void UIManager::GambleScreenOpen() {
  AllScreenClose();
  GambleScreen->setActive(true);
  ScreenOpen(kBagTab);
  Inventory::instance->OpenItemUI(kMonsterBag);
}

void UIManager::MixBoxScreenOpen() {
  const bool opens = !Inventory::instance->mixboxOn;
  if (opens) {
    GambleScreenClose();
    Inventory::instance->mixboxOn = true;
  } else {
    closeMixBox();
  }
  show(*MixBoxScreen, opens);
}

void UIManager::CheckBoxScreenOpen() { toggleBagPanel(*Inventory::instance->CheckBox); }

void UIManager::CheckBoxjwScreenOpen() { toggleBagPanel(*JewelManger::instance->CheckBox); }

// Nothing may be sold from under the Synthesis box.
void UIManager::toggleSellMenu(Object& menu) {
  if (Inventory::instance->mixboxOn) {
    show(menu, false);
  } else {
    toggleBagPanel(menu);
  }
}

void UIManager::toggleBagPanel(Object& panel) {
  const bool opens = !panel.activeSelf();
  if (opens) hideBagPanels();
  show(panel, opens);
}

void UIManager::BuyMemberSlotScreenOpen() {
  const int slots = SummonManager::instance->slotCount;
  const bool largest = slots >= MainManager::kMostMemberSlots;
  showSlotOffer(*buyMemberSlotDia, *curMemberSlot, *nextMemberSlot, slots, largest,
                MainManager::memberSlotPrice(slots));
  show(*BuyMemberSlotScreen, true);
}

void UIManager::BuyBagSlotScreenOpen() {
  const bool monsters = Inventory::instance->jewelbuttonNum == kMonsterBag;
  const Bag& bag = monsters ? static_cast<const Bag&>(*Inventory::instance) : *JewelManger::instance;
  curBagName->setText(monsters ? texts().monsterText : texts().jewelText);
  showSlotOffer(*BuyBagSlotDia, *curBagSlots, *nextBagSlot, bag.slotAmount, bag.atLargest(),
                MainManager::bagSlotPrice(bag.slotAmount));
  show(*BuyBagSlotScreen, true);
}

}  // namespace vigil
