/*
 * Builds the two detail popups of the bag, one for a unit and one for a gem. Each screen carries
 * its own AbilityReceive, which gets pointers to the labels, icons and locks and takes the button
 * presses. The bag in question then receives that panel as its detailPanel, and UIManager receives
 * the screen. Inventory, JewelManger and UIManager must exist first.
 */
#include "game/collection/bag/inventory.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/collection/panel/ability_receive.h"
#include "game/core/ui/ui_manager.h"
#include "scenes/collection/collection_screens.h"
#include "scenes/collection/unit_widgets.h"

namespace vigil {
namespace {

// Returns the room between the two locks.
Box addLocks(Kit& kit, Box parent, AbilityReceive& panel) {
  const Box line = parent.row(0);
  // The closed and the open lock are two icons on one button, handed over as separate objects so
  // that each can be switched on its own.
  const Control lock = line.iconButton(
      "LockButton", "icons/lock", [&panel] { panel.LockButton(); }, kSmallestTouch);
  panel.LockOn = &lock.icon->object();
  panel.LockOff = &Box(*lock.button).icon("icons/unlock", 66).object();

  // Made after the lock and before the check box, so that it lies between them in the row.
  const Box between = line.row(14);
  const Control autoLock = line.checkBox("AllLockButton", kit.text("bagAutoLock"), [&panel] { panel.AllLockButton(); });
  autoLock.label->fontSize(theme::smallText).colored(theme::quiet);
  panel.allLockOn = &autoLock.icon->object();
  return between;
}

// The component belongs to the popup's screen object, so the references in the button lambdas last
// as long as the buttons themselves.
Object* buildUnitPanel(Kit& kit) {
  const Panel popup = kit.popup("BagAbilityScreen").hideOnClose();
  AbilityReceive& panel = popup.screen()->add<AbilityReceive>();
  const auto [attack, hp] = detailHead(popup, panel);
  panel.plusattText = &bonus(attack, kBonusText);
  panel.plushpText = &bonus(hp, kBonusText);

  const Box sockets = addLocks(kit, popup, panel);
  // The helper takes jewelsImage[i] to fill in, while the socket around it goes to jewelSlots[i].
  // Index i thus means the same socket in both arrays.
  for (int i = 0; i < kMostSockets; ++i) panel.jewelSlots[i] = socket(sockets, 78, panel.jewelsImage[i]).object();
  const Box extraStats = popup.well().justify(0);
  extraStats.widget().minSize(0, 290);
  panel.AbilityText = &textBlock(extraStats, 34);

  const auto actions =
      popup.buttons({danger("SellThisButton", kit.text("bagABSell"), [&panel] { panel.SellThisButton(); }),
                     confirm("AddUnit", kit.text("bagABAdd"), [&panel] { panel.AddUnit(); })});
  // The first button is the sale. A fixed width of 300 sets it apart from the button that adds the
  // unit.
  actions.front().button->width(300);
  Inventory::instance->detailPanel = &panel;
  return popup.screen();
}

// Uses the same component as the unit panel but fills fewer of its fields: there are no sockets,
// no figures and no button to add to the party. Code shared by both panels must allow for that.
Object* buildGemPanel(Kit& kit) {
  const Panel popup = kit.popup("JewelbilityScreen").hideOnClose();
  AbilityReceive& panel = popup.screen()->add<AbilityReceive>();
  const Box head = popup.row(28);
  panel.UpgradeIcon = &head.iconWell({}, 220);
  const Box words = head.column();
  panel.nameText = &words.line({}, 44).colored(theme::heading);
  panel.AbilityText = &words.pill().width(kFill).height(72).line().colored(theme::gain);

  // The room between the locks is left empty here; the unit panel puts its sockets there.
  addLocks(kit, popup, panel);
  popup.well().note(kit.text("jewelABScript01"));
  popup.buttons({danger("SellThisButton", kit.text("jewelABSell"), [&panel] { panel.SellThisButton(); })});
  JewelManger::instance->detailPanel = &panel;
  return popup.screen();
}

}  // namespace

void buildBagPanels(Kit& kit) {
  UIManager::instance->BagAbilityScreen = buildUnitPanel(kit);
  UIManager::instance->JewelbilityScreen = buildGemPanel(kit);
}

}  // namespace vigil
