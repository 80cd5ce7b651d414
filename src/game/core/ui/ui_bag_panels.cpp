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

// The labels of an offer of one slot more, and the prefix of the names of its texts.
struct SlotOffer {
  Label &question, &answer, &price, &current, &next;
  std::string_view texts;
};

// Where no more are sold it says so, on its button too, and shows the largest count and no price.
void showSlotOffer(const SlotOffer& offer, int slots, bool largest, int cost) {
  const auto text = [&offer](std::string_view name) { return texts().label(std::string(offer.texts).append(name)); };
  offer.current.setNumber(slots);
  offer.question.setText(text(largest ? "Largest" : "Script"));
  if (largest) {
    offer.answer.setText(texts().maxString);
    offer.price.setText(texts().maxString);
    offer.next.setNumber(slots);
  } else {
    offer.answer.setText(text("Up"));
    offer.price.setNumber(cost);
    offer.next.setNumber(satAdd(slots, 1));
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
  showSlotOffer(
      {*memberSlotQuestion, *memberSlotAnswer, *buyMemberSlotDia, *curMemberSlot, *nextMemberSlot, "upgradeSlot"},
      slots, largest, MainManager::memberSlotPrice(slots));
  show(*BuyMemberSlotScreen, true);
}

void UIManager::BuyBagSlotScreenOpen() {
  const bool monsters = Inventory::instance->jewelbuttonNum == kMonsterBag;
  const Bag& bag = monsters ? static_cast<const Bag&>(*Inventory::instance) : *JewelManger::instance;
  curBagName->setText(monsters ? texts().monsterText : texts().jewelText);
  showSlotOffer({*bagSlotQuestion, *bagSlotAnswer, *BuyBagSlotDia, *curBagSlots, *nextBagSlot, "bagSlot"},
                bag.slotAmount, bag.atLargest(), MainManager::bagSlotPrice(bag.slotAmount));
  show(*BuyBagSlotScreen, true);
}

}  // namespace vigil
