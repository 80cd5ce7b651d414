/*
 * Builds the two pop-ups that sell one more slot, for the roster and for the bag. Both get the
 * same body from addOffer(), which stores its labels in UIManager fields; the purchase itself goes
 * to MainManager.
 */
#include "game/core/ui/ui_manager.h"
#include "game/growth/hero/main_manager.h"
#include "scenes/collection/collection_screens.h"
#include "scenes/collection/unit_widgets.h"

namespace vigil {
namespace {

// References to pointers: addOffer() assigns through them, so the UIManager fields named in the
// braces are what gets set.
struct Offer {
  Label *&question, *&answer, *&now, *&next, *&price;
};

// The names of the pop-up's texts begin with `texts`; the screen manager words the question and the answer as it
// opens. It stays open after a purchase, with the next price.
void addOffer(Kit& kit, const Panel& popup, const std::string& texts, Offer offer, std::string buyName,
              Button::Action buy) {
  // With "bagSlot" the keys are "bagSlotScript", "bagSlotCancle" and "bagSlotUp".
  offer.question = &popup.paragraph(kit.text(texts + "Script"), 40);
  const Box step = popup.row(24);
  offer.now = &step.label({}, 64);
  step.icon("ui/next", 40);
  offer.next = &step.label({}, 64).colored(theme::gain);
  offer.price = &popup.amount("icons/diamond");
  // The answer is the label of the last button, so the confirming choice has to stay last in the
  // list.
  offer.answer = popup
                     .buttons({dismiss(popup, kit.text(texts + "Cancle")),
                               confirm(std::move(buyName), kit.text(texts + "Up"), std::move(buy))})
                     .back()
                     .label;
}

}  // namespace

void buildSlotPurchases(Kit& kit) {
  UIManager& ui = *UIManager::instance;
  const Panel member = kit.popup("BuyMemberSlotScreen", theme::questionWidth).hideOnClose();
  ui.BuyMemberSlotScreen = member.screen();
  member.heading(kit.text("rosterTitle"));
  addOffer(kit, member, "upgradeSlot",
           {ui.memberSlotQuestion, ui.memberSlotAnswer, ui.curMemberSlot, ui.nextMemberSlot, ui.buyMemberSlotDia},
           "AddToSolt1", [&ui] {
             // Buys first and opens again afterwards, so that the wording and price are worked out
             // from the new slot count.
             MainManager::instance->AddToSolt1();
             ui.BuyMemberSlotScreenOpen();
           });

  const Panel bag = kit.popup("BuyBagSlotScreen", theme::questionWidth).hideOnClose();
  ui.BuyBagSlotScreen = bag.screen();
  // Left without text here and kept in curBagName, unlike the fixed heading of the roster's
  // pop-up.
  ui.curBagName = &bag.heading();
  addOffer(kit, bag, "bagSlot",
           {ui.bagSlotQuestion, ui.bagSlotAnswer, ui.curBagSlots, ui.nextBagSlot, ui.BuyBagSlotDia}, "AddToBagSolt1",
           [&ui] {
             MainManager::instance->AddToBagSolt1();
             ui.BuyBagSlotScreenOpen();
           });
}

}  // namespace vigil
