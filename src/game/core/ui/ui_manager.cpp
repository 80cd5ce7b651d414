/*
 * Puts the play scene's screens into their starting state and later lifts the lock covers. Both a
 * cover's message and its removal read limitLevel, so the level a player is told is the one that
 * unlocks it.
 */
#include "game/core/ui/ui_manager.h"

#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/tags.h"
#include "game/core/wallet/cost_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/stages/field/npc_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {

void UIManager::onStart() {
  appVerText->setText(device().facts.appVersion + " ver");
  // Closing a tab only moves it away, and opening only moves it back, so each must be active from
  // the start.
  for (Object* tab : Screen) tab->setActive(true);
  placeTabs(kNoTab);
  for (size_t i = 0; i < lockButtons.size(); ++i) {
    // Captures the index, not the level, so the message shows the limit as it is when pressed.
    if (lockButtons[i]) lockButtons[i]->get<Button>()->onClick = [this, i] { LockInfoText(limitLevel[i]); };
  }
  loadReviewCount();
  showStoneIcons(false);
  underBlackScreen->setActive(true);
}

void UIManager::showStoneIcons(bool shown) {
  mithrilIcon->setActive(shown);
  rebirthStoneIcon->setActive(shown);
}

void UIManager::LockButtonOff() {
  const MainManager& hero = *MainManager::instance;
  // From the second rebirth on, covers go whatever the level, even at level 1. Nothing here puts a
  // cover back.
  const bool reborn = hero.rebirth >= 2;
  for (size_t i = 0; i < lockButtons.size(); ++i) {
    if (lockButtons[i] && (reborn || hero.playerLevel >= limitLevel[i])) lockButtons[i]->setActive(false);
  }
  // There may be no map, or one without an NPCManager; the town's locks are then skipped.
  const Object* map = scene().findWithTag(tag::kMap);
  if (NPCManager* town = map ? map->get<NPCManager>() : nullptr) town->UpdateLock();
}

void UIManager::LockInfoText(int num) {
  CostManager::instance->TextInfoScreen(fillText(texts().NotEnoughCostInfo[costInfo::kUnlocksAtHeroLevel], num));
}

void UIManager::QuitGame() { device().system.quit(); }

}  // namespace vigil
