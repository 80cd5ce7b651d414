// The shop's start and its pages.
#include "game/meta/shop/cash_shop_manager.h"

#include "engine/widgets/scroll.h"
#include "game/core/save/realtime_database.h"

namespace vigil {

void CashShopManager::onCreate() {
  makePasses();
  makeBonuses();
}

void CashShopManager::onStart() {
  loadGoods();
  loadPasses();
  resumeBonuses();
  OpenItemUI(0);
}

// A resume also follows the start, so every return to the game comes through here.
void CashShopManager::onPause(bool paused) {
  if (paused) {
    RealtimeDatabase::instance->serverTime01 = 0;
    RealtimeDatabase::instance->lastServerTimeSec = 0;
  } else {
    GetTimeGoldBonus();
  }
}

void CashShopManager::OpenItemUI(int buttonNum) {
  for (size_t tab = 0; tab < scroll.size(); ++tab) {
    scroll[tab]->setActive(int(tab) == buttonNum);
    buttons[tab]->setActive(int(tab) != buttonNum);
  }
  scrollRect->setVerticalNormalizedPosition(1);
}

}  // namespace vigil
