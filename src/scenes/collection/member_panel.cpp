/*
 * Builds the panel of a party member with its two looks, details at rest and a sheet for setting
 * gems, and the popups for raising its tier and for taking it out of the party. One AbilityReceive
 * on the outer screen serves both looks, so the buttons of either work on the same state. The
 * figures and sockets are built once, in the resting look. UIManager receives the screens that are
 * opened by themselves.
 */
#include "game/collection/panel/ability_receive.h"
#include "game/collection/panel/unit_grade_up.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/collection/unit_formulas.h"
#include "game/core/ui/ui_manager.h"
#include "scenes/collection/collection_screens.h"
#include "scenes/collection/unit_widgets.h"

namespace vigil {
namespace {

// Makes a screen one of the two looks of the member's panel.
Object* asLook(const Panel& look, Box screen) {
  // Moves the look under the shared screen, so that it is shown only while that screen is. The
  // returned object lets the panel switch the look by itself.
  look.screen()->setParent(screen.object());
  return look.screen();
}

// The whole block is kept as jewelSlot, so figures and sockets can be handled as one piece.
void addFiguresAndSockets(Box spot, AbilityReceive& panel) {
  const Box block = spot.column(14);
  panel.jewelSlot = block.object();
  detailHead(block, panel);
  const Box sockets = block.row(20);
  for (int i = 0; i < kMostSockets; ++i) {
    const Box well = socket(sockets, 104, panel.jewelsImage[i]);
    // The plus sign invites a gem into an empty socket. It is made after the gem's picture, so it
    // is moved to the first place among its siblings to lie behind that picture.
    Image& invitation = well.icon("icons/plus", 40);
    invitation.opacity = 0.45f;
    invitation.object().setSiblingIndex(0);
    // The index is captured by copy: each socket keeps its own number after the loop has ended.
    well.touchArea(Kit::call("SetJewelEquip", i), [&panel, i] { panel.SetJewelEquip(i); });
    panel.jewelSlots[i] = well.object();
  }
}

void addRestingLook(Kit& kit, Box screen, AbilityReceive& panel) {
  const Panel popup =
      kit.popup("MemberDetails", theme::widePopupWidth).closable("CloseThis", [&panel] { panel.CloseThis(); });
  panel.jewelSlotOff = asLook(popup, screen);
  const Box spot = popup.column();
  // The place of the block in this look. The counterpart in the other look is eqSpot.
  panel.baseSpot = spot.object();
  addFiguresAndSockets(spot, panel);

  const Box bonuses = popup.well().justify(0);
  bonuses.widget().minSize(0, 260);
  const Box columns = bonuses.row();
  panel.AbilityText = &textBlock(columns, 32);
  panel.jewelOpText = &textBlock(columns, 32);
  panel.AuraText = &textBlock(bonuses, 32);
  const std::vector<Control> answers =
      popup.buttons({danger("RemoveButton", kit.text("upgradeABOut"), [&panel] { panel.RemoveButton(); }),
                     confirm("UnitGradeUpScreen", kit.text("upgradeABUp"), [&panel] { panel.UnitGradeUpScreen(); })});
  // The tier raise carries its price, as its confirmation does.
  const Box price = Box(*answers.back().button).row(8);
  price.icon("icons/diamond", 44);
  panel.costText = &price.label().outlined();
  // The row with icon and figure is one object, so the price can be switched without touching the
  // button's text.
  panel.tierRaisePrice = price.object();
}

void addSocketingLook(Kit& kit, Box screen, AbilityReceive& panel) {
  const Panel sheet = kit.upperSheet("MemberSocketing").closable("CloseThis", [&panel] { panel.CloseThis(); });
  panel.jewelSlotOn = asLook(sheet, screen);
  // Left empty here: the sheet offers only a place for the block, which is built in the resting
  // look.
  panel.eqSpot = sheet.column().object();

  Label& gemCount = sheet.amount("icons/gem");
  gemCount.fontSize(kSmallestText);
  // The label's parent is pinned, so that the gem icon moves together with the number.
  gemCount.parentWidget()->pin(at::left, {36, 50});
  UIManager::instance->miniJewelSlot = &gemCount;
  sheet.note(kit.text("upgradeABScript01") + " " + kit.text("upgradeABScript02"));
  sheet.buttons({plain("CloseJewelEquip", kit.text("upgradeABCancle"), [&panel] { panel.CloseJewelEquip(); }),
                 confirm("JewelAddSave", kit.text("upgradeABEnter"), [&panel] { panel.JewelAddSave(); })});
}

// Returns the component that sits on the popup, so the caller can link it to the member's panel.
UnitGradeUp& buildGradeUp(Kit& kit, UIManager& ui) {
  // The cross and the cancel button share this, so both ways out go through UIManager.
  const auto close = [&ui] { ui.UnitGradeUpScreenClose(); };
  const Panel popup = kit.popup("UnitGradeUp").closable("CloseScreen", close);
  UnitGradeUp& gradeUp = popup.screen()->add<UnitGradeUp>();
  ui.unitGradeUpScreen = popup.screen();
  popup.paragraph(kit.text("upgradeGradeScript01"), 40);
  gradeUp.unitGradeText = &popup.heading();
  // Shows the constant kTierUpPrice, set once when the popup is built.
  popup.amount("icons/diamond").setNumber(kTierUpPrice);
  const auto answers =
      popup.buttons({plain("UnitGradeUpScreenClose", kit.text("upgradeGradeCancle"), close),
                     confirm("UnitGradeUp01", kit.text("upgradeGradeEnter"), [&gradeUp] { gradeUp.UnitGradeUp01(); })});
  // The last answer is the confirmation. Its button goes to the component, so the order of the two
  // answers matters.
  gradeUp.gradeUpThisButton = answers.back().button;

  // The banner lies in the messages layer and not in the popup, so it can still be seen once the
  // popup has closed. It starts hidden, 260 above the centre.
  const Box banner = kit.layers.messages.plate().padding(64, 28).align(at::centre, {0, -260}).hidden();
  banner.icon("icons/star", 96);
  banner.label(kit.text("upgradeGradeScript03"), 72).colored(theme::heading).outlined();
  ui.unitGradeUpSuccess = banner.object();
  return gradeUp;
}

void buildWithdrawal(Kit& kit, UIManager& ui) {
  const Panel popup = kit.popup("UnitOutScreen", theme::questionWidth).hideOnClose();
  ui.UnitOutScreen = popup.screen();
  // Despite the name this is the well for the unit's picture, not a text.
  ui.OutUnitName = &popup.iconWell({}, 220);
  popup.paragraph(kit.text("upgradeOutScript01"), 40);
  popup.note(kit.text("upgradeOutScript02"));
  // The first answer only dismisses the popup. The manager is looked up when the second is
  // pressed.
  popup.buttons({dismiss(popup, kit.text("upgradeOutScript03")),
                 danger("RemoveItem", kit.text("upgradeOutScript04"), [] { UpgradeManager::instance->RemoveItem(); })});
}

}  // namespace

void buildMemberPanel(Kit& kit, std::vector<Widget*> bagControls) {
  UIManager& ui = *UIManager::instance;
  const Box screen = kit.layers.popups.stack().fill().named("UnitAbilityScreen").hidden();
  // Added before the looks are built, because their buttons and sockets capture a reference to it.
  AbilityReceive& panel = screen.object()->add<AbilityReceive>();
  ui.UnitAbilityScreen = screen.object();
  panel.bagControls = std::move(bagControls);
  addRestingLook(kit, screen, panel);
  addSocketingLook(kit, screen, panel);
  // The popup for the tier raise is a screen of its own, so the panel gets a pointer to its
  // component.
  panel.unitGrade = &buildGradeUp(kit, ui);
  buildWithdrawal(kit, ui);
}

}  // namespace vigil
