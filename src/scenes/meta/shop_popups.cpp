// The avatar preview, the offer of auto-play and the welcome-back gold.
#include "game/combat/party/unit_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "game/meta/video/ad_manager.h"
#include "scenes/meta/meta_screens.h"

namespace vigil {
namespace {

// Name and picture are left empty here. The three sprites are loaded now and kept in the
// UIManager, so that one popup can serve avatars 2 to 4.
void buildAvatarPreview(Kit& kit, UIManager& ui) {
  const Panel preview = kit.popup("AvatarScreen", 640);
  ui.avatarName = &preview.heading();
  ui.avatarIcon = &preview.iconWell({}, 340);
  ui.avatar02 = &kit.sprite("heroes/hero_2");
  ui.avatar03 = &kit.sprite("heroes/hero_3");
  ui.avatar04 = &kit.sprite("heroes/hero_4");
  ui.avatarScreen = preview.hideOnClose().screen();
}

// Declining goes to the UnitManager, accepting to the ADManager. The lambda reads autoADScreen
// when pressed, so it does not matter that the field is set only after the buttons are made.
void buildAutoPlayOffer(Kit& kit, UIManager& ui) {
  const Panel offer = kit.popup("AutoADScreen");
  offer.icon("icons/good_auto_play", 170);
  offer.paragraph(kit.text("autoADText"));
  offer.buttons({plain("AutoADScreenOpen", kit.text("autoADCancleText"), calls(&UnitManager::AutoADScreenOpen)),
                 confirm(Kit::call("EventAD", adReward::kAutoPlay), kit.text("videoWatch"), [&ui] {
                   // The offer is closed before the video is asked for, so it is not left standing
                   // behind it.
                   ui.autoADScreen->setActive(false);
                   ADManager::instance->EventAD(adReward::kAutoPlay);
                 })});
  ui.autoADScreen = offer.hideOnClose().screen();
}

// Unlike the two popups above, this one does not ask for hideOnClose; the button wired here is the
// one that takes the gold.
void buildWelcomeBack(Kit& kit, UIManager& ui) {
  const Panel welcome = kit.popup("GoldTimeBonusScreen");
  welcome.heading(kit.text("loginGoldBonus01Text"));
  welcome.icon("icons/good_gold", 190);
  ui.goldTimeBonusText = &welcome.amount("icons/gold").fontSize(theme::headingText);
  welcome.note(kit.text("loginGoldBonus02Text"));
  welcome.buttons({confirm("GetTimeGoldBonusButton", kit.text("loginGoldBonus03Text"),
                           calls(&CashShopManager::GetTimeGoldBonusButton))});
  ui.goldTimeBonusScreen = welcome.screen();
}

}  // namespace

void buildShopPopups(Kit& kit) {
  // The braced list compiles only while the three builders share one signature, so a new one must
  // take the same parameters.
  for (const auto build : {buildAvatarPreview, buildAutoPlayOffer, buildWelcomeBack}) build(kit, *UIManager::instance);
}

}  // namespace vigil
