/*
 * Builds the popup with the hero's figures and the separate panel that raises the hero's plus
 * level. The popup's texts go to its own AbilityReceive, while the rebirth line and the upgrade
 * panel go to MainManager.
 */
#include "game/collection/panel/ability_receive.h"
#include "game/core/ui/ui_manager.h"
#include "game/growth/hero/main_manager.h"
#include "scenes/collection/collection_screens.h"
#include "scenes/collection/unit_widgets.h"

namespace vigil {

void buildHeroPanel(Kit& kit) {
  MainManager& hero = *MainManager::instance;
  const Panel popup = kit.popup("playerAbilityScreen", theme::widePopupWidth).hideOnClose();
  AbilityReceive& panel = popup.screen()->add<AbilityReceive>();
  UIManager::instance->playerAbilityScreen = popup.screen();
  // The figures it returns are not needed, as no bonus is shown beside them here.
  detailHead(popup, panel);

  const Box details = popup.row();
  panel.playerEqupText = &textBlock(details.well().size(370, kFill).justify(0), 28);
  // Two texts share this well, one above the other. The well on the left is fixed at 370 wide.
  const Box auras = details.well().height(kFill).justify(0);
  panel.AbilityText = &textBlock(auras, 28);
  panel.AuraText = &textBlock(auras, 28);

  const Box foot = popup.row();
  foot.icon("icons/rebirth");
  hero.rebirth01Text = &foot.line();

  hero.PlusUpgradeScreen =
      plusPanel(kit, "PlayerPlusUpgradeScreen", "PlayerPlusLevelUp", [&hero] { hero.PlayerPlusLevelUp(); });
}

}  // namespace vigil
