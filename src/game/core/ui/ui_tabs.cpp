/*
 * Switches the tab screens and fits the camera to them. ScreenOpen is the way in: it clears rival
 * panels, sorts what the tab will list, then either closes the tab or hands it to placeTabs.
 * placeTabs moves the screens, sets Screenis and the marks, and passes the camera to
 * GetscreenOpen. Closing goes through AllScreenClose, which calls placeTabs with no tab.
 */
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/core/presentation/camera_shake.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/save/realtime_database.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/shop/cash_shop_manager.h"

namespace vigil {
namespace {

struct View {
  float size;
  Vec2 offset;
};

constexpr View kWholeField{9.6f, {0, 0}};
constexpr View kAboveTab{10.2f, {0, -4}};

constexpr int kPackagesPage = 0;
constexpr int kTicketsPage = 1;

}  // namespace

bool UIManager::GetscreenOpen(bool Open) {
  screenOpen = Open;
  const View& view = Open ? kAboveTab : kWholeField;
  scene().camera().orthographicSize = view.size;
  scene().camera().object().setLocalPosition(view.offset);
  // The shake keeps its own rest position, which has to change along with the camera's.
  CameraShake::instance->originalPos = view.offset;
  return Open;
}

void UIManager::placeTabs(int open) {
  for (int tab = 0; tab < kTabCount; ++tab) {
    // Comparing every tab with one number leaves at most one open; kNoTab is -1 and matches none.
    Screenis[tab] = tab == open;
    Screen[tab]->setLocalPosition(Screenis[tab] ? screenOpenPos : screenClosePos);
    tabMarks[tab]->setActive(Screenis[tab]);
  }
  // With no tab open before or after, the icons are left to the wallet's flash.
  if (open != kNoTab || screenOpen) showStoneIcons(open != kNoTab);
  // Must come last: it overwrites screenOpen, which the icon test above reads as the state before
  // this change.
  GetscreenOpen(open != kNoTab);
}

void UIManager::ScreenOpen(int ScreenNum) {
  hideTabRivals();
  if (ScreenNum == kBagTab) {
    Inventory::instance->SortOfitemDatas();
    JewelManger::instance->SortOfitemDatas();
  } else if (ScreenNum == kRosterTab) {
    UpgradeManager::instance->SortOfUpgradeData();
  }
  // at throws for a number that is not a tab, before it can index the screens.
  if (Screenis.at(ScreenNum)) {
    ScreenClose(ScreenNum);
  } else {
    placeTabs(ScreenNum);
  }
  SoundManager::instance->UISound();
}

void UIManager::ScreenClose(int ScreenNum) {
  if (ScreenNum == kBagTab) Inventory::instance->ClosetheNewButton();
  // Needed because placeTabs leaves the icons alone when no tab was open. The tab number matters
  // only for the bag's mark; whichever tab is open gets closed.
  showStoneIcons(false);
  AllScreenClose();
}

void UIManager::BagScreenOpen() {
  ScreenOpen(kBagTab);
  // exchange returns the old flag, so the page is chosen only on the first call in a run. Later
  // the bag keeps the page it had.
  if (!std::exchange(openItemUI, true)) Inventory::instance->OpenItemUI(Inventory::instance->bagTabNum);
}

void UIManager::CashShopScreenOpen() {
  // Checked before anything closes, so a refusal leaves the current screens in place.
  if (RealtimeDatabase::instance->serverTimeCheck) {
    tellInfo(info::kDeviceTimeWrong);
    return;
  }
  CashShopManager::instance->AddGoldBonusText();
  ScreenOpen(kCashShopTab);
}

void UIManager::OpenCachShopPac() {
  // The page is picked before the tab moves into view, and stays picked even if the time check
  // then refuses to open the shop.
  CashShopManager::instance->OpenItemUI(kPackagesPage);
  CashShopScreenOpen();
}

void UIManager::OpenCachShopTicket() {
  CashShopManager::instance->OpenItemUI(kTicketsPage);
  CashShopScreenOpen();
}

void UIManager::ItemShopScreenOpen() {
  CashShopManager::instance->AddGoldBonusText();
  ScreenOpen(kEquipmentTab);
}

}  // namespace vigil
