/*
 * Lays a row of tab buttons along the bottom of the screen and reports their parts to the
 * managers. One table entry per tab gives the name, the icon and the UIManager method that a press
 * runs; marks are filed by tab number, lock covers by a number of their own. The UIManager,
 * MainManager and UpgradeManager must exist first, since they are written to at once.
 */
#include <fmt/format.h>

#include "game/collection/roster/upgrade_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/growth/hero/main_manager.h"
#include "scenes/core/core_screens.h"

namespace vigil {
namespace {

struct TabButton {
  const char* name;
  const char* icon;
  void (UIManager::*open)();
};

// By tab number.
constexpr std::array<TabButton, kTabCount> kTabButtons{{
    {"MainScreenOpen", "icons/sword", &UIManager::MainScreenOpen},
    {"UpgradeScreenOpen", "icons/roster", &UIManager::UpgradeScreenOpen},
    {"BagScreenOpen", "icons/bag", &UIManager::BagScreenOpen},
    {"SkillScreenOpen", "icons/skill", &UIManager::SkillScreenOpen},
    {"OpenCachShopPac", "icons/shop", &UIManager::OpenCachShopPac},
    {"ItemShopScreenOpen", "icons/armor", &UIManager::ItemShopScreenOpen},
}};

constexpr int kEquipmentLevel = 5;
constexpr int kSkillsLevel = 8;

Box addTabButton(Box bar, int tab) {
  const TabButton& entry = kTabButtons[tab];
  // The action keeps a reference to the entry, which stays valid because kTabButtons lasts as long
  // as the program.
  const Control control = bar.iconButton(
      entry.name, entry.icon, [&entry] { (UIManager::instance->*entry.open)(); }, 148);
  const Box button = Box(*control.button).width(kFill);
  Object* mark = button.surface("ui/button_gold").fill().pin(at::centre).hidden().object();
  mark->setSiblingIndex(0);
  UIManager::instance->tabMarks[tab] = mark;
  return button;
}

// The level is both printed and stored: 5 shows as "Lv 5" and goes into limitLevel. `cover`
// indexes both arrays, so a lock and its limit must share one number.
void addLockCover(Box button, int cover, int level) {
  Button& lock = button.touchArea(Kit::call("LockInfoText", level), {});
  lock.setSprite("ui/rounded");
  lock.color = theme::deepest.withAlpha(0.78f);
  const Box face = Box(lock).asColumn(0);
  face.icon("icons/lock", 68);
  face.label(fmt::format("Lv {}", level), theme::smallText).colored(theme::heading).outlined();
  UIManager::instance->lockButtons[cover] = &lock.object();
  UIManager::instance->limitLevel[cover] = level;
}

}  // namespace

void buildTabBar(Kit& kit) {
  // It reaches beyond the screen, so that only its upper corners are rounded.
  constexpr float kOverhang = 40;
  const Box bar = kit.layers.bars.surface("ui/rounded", theme::bar).named("TabBar").asRow(12);
  // The bar is 40 too tall and moved down by 40, so tabBarHeight stays in view; the bottom padding
  // keeps the buttons out of the hidden strip.
  bar.size(kFill, theme::tabBarHeight + kOverhang).align(at::bottom, {0, kOverhang});
  bar.widget().padding(16, 0, 16, kOverhang).blocksTouch = true;
  UIManager::instance->underBlackScreen = bar.object();

  std::vector<Box> buttons;
  // Filled in tab order, so that the tab constants below can index it.
  for (int tab = 0; tab < kTabCount; ++tab) buttons.push_back(addTabButton(bar, tab));
  MainManager::instance->newButton = &buttons[kHeroTab].badge();
  UpgradeManager::instance->newButton = &buttons[kRosterTab].badge();
  addLockCover(buttons[kEquipmentTab], kEquipmentCover, kEquipmentLevel);
  addLockCover(buttons[kSkillTab], kSkillsCover, kSkillsLevel);
}

}  // namespace vigil
