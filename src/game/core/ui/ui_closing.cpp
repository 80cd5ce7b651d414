/*
 * Hides screens in nested groups: AllScreenClose includes hideTabRivals, which includes
 * hideBagPanels and closeMixBox. Opening a tab needs only the middle group, and toggling a bag
 * panel only the panels' own. Most are switched off directly, without the click sound that show
 * adds.
 */
#include "game/collection/bag/inventory.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/collection/synthesis/mix_box.h"
#include "game/core/ui/ui_manager.h"
#include "game/growth/equipment/item_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/defence_manager.h"

namespace vigil {
namespace {

// Each pointer is dereferenced, so the panels must have been handed in before anything closes.
void hide(std::initializer_list<Object*> panels) {
  for (Object* panel : panels) panel->setActive(false);
}

}  // namespace

void UIManager::AllScreenClose() {
  // This also returns the camera to the whole field.
  placeTabs(kNoTab);
  GambleScreenClose();
  hideTabRivals();
  hide({BuyMemberSlotScreen, BuyBagSlotScreen, OptionScreen, avatarSelectScreen, ExitScreen, reviewScreen});
  EventChestGoldClose();

  ItemManager& equipment = *ItemManager::instance;
  // Consent to an enchantment must not outlast its pop-up, so the flag is dropped along with the
  // screen.
  if (equipment.curenchantEff) {
    hide({equipment.curenchantEff, enchantAgreeScreen});
    equipment.enchantAgree = false;
  }
  hide({TutorialManager::instance->guideMark, TutorialManager::instance->tutoguideCancle});
}

// What gives way to a tab screen.
void UIManager::hideTabRivals() {
  // GambleScreen is not in these lists: GambleScreenOpen shows it and then opens the bag tab,
  // which runs this method and would hide it again.
  hide({playerAbilityScreen, JewelbilityScreen, BagAbilityScreen, UnitAbilityScreen, unitGradeUpScreen});
  hide({avatarScreen, CollectionScreen, AuraSkilsScreen, rankingScreen, mailboxScreen});
  hide({QuestScreen, questResetScreen, questReset01Screen, AttendanceCheck, AttendanceRECheck});
  hide({StageScreen, timeAttREScreen, fairyTomwREScreen, offenseREScreen, enterDFStageScreen,
        DefenceManager::instance->dfStageMenu});
  hideBagPanels();
  closeMixBox();
}

void UIManager::hideBagPanels() {
  hide({TierSellMenu, JewelTierSellMenu, Inventory::instance->CheckBox, JewelManger::instance->CheckBox});
}

void UIManager::closeMixBox() {
  // This runs at every tab change, so a box that is not open is left alone. toggleSellMenu reads
  // the same flag to keep the sell menus shut.
  if (!Inventory::instance->mixboxOn) return;
  MixBox::instance->ClosetheMixBox();
  Inventory::instance->mixboxOn = false;
  MixBoxScreen->setActive(false);
}

}  // namespace vigil
