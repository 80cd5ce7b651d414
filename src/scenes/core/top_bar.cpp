#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/growth/hero/main_manager.h"
#include "scenes/core/core_screens.h"

namespace vigil {
namespace {

constexpr float kPurseWidth = 228;

// A capsule with the currency's icon over its left end.
Label& balance(Box parent, std::string_view icon, float width, float height = 60) {
  const Box capsule = parent.surface("ui/pill", theme::deepest).size(width, height);
  capsule.widget().padding(height - 8, 0, 14, 0);
  capsule.icon(icon, height + 4).pin(at::left, {-10, 0});
  Label& number = capsule.line({}, height * 0.6f).textAt(at::right);
  number.height(height);
  return number;
}

void addHero(Kit& kit, Box bar) {
  MainManager& hero = *MainManager::instance;
  const Box medal = bar.surface("ui/disc", theme::row).size(104, 104);
  medal.icon("ui/ring", 104).color = theme::trim;
  hero.PlayerLevelText = &medal.label({}, theme::headingText);
  hero.PlayerLevelText->size(84, 70);

  const Box progress = bar.column(4).width(124);
  progress.line(kit.text("topBarHero"), theme::smallText);
  hero.topExpBar = &progress.bar(theme::good, kFill, 26);
}

// The rarer balances hang below the bar, on either side of the night counter, while they matter.
Box purse(Kit& kit, Vec2 corner, const char* name) {
  const float inset = theme::sideButton + 30;
  const Vec2 shift{corner == at::topLeft ? inset : -inset + 8, theme::topBarHeight + 24};
  return kit.hud().column(10).width(kPurseWidth).align(corner, shift).named(name).hidden();
}

void addPurses(Kit& kit) {
  CostManager& wallet = *CostManager::instance;
  UIManager& ui = *UIManager::instance;
  const Box left = purse(kit, at::topLeft, "mithrilIcon");
  wallet.mithrilcostText = &balance(left, "icons/mithril", kFill, 50);
  wallet.timeAttTicketText = &balance(left, "icons/ticket_time", kFill, 50);
  ui.mithrilIcon = left.object();

  const Box right = purse(kit, at::topRight, "rebirthStoneIcon");
  wallet.rebirthStoneText = &balance(right, "icons/prestige", kFill, 50);
  wallet.bossArenaTicketText = &balance(right, "icons/ticket_boss", kFill, 50);
  ui.rebirthStoneIcon = right.object();
}

}  // namespace

void buildTopBar(Kit& kit) {
  CostManager& wallet = *CostManager::instance;
  // It reaches beyond the screen, so that only its lower corners are rounded.
  constexpr float kOverhang = 40;
  const Box bar = kit.layers.bars.surface("ui/rounded", theme::bar).named("TopBar").asRow(14);
  bar.size(kFill, theme::topBarHeight + kOverhang).align(at::top, {0, -kOverhang});
  bar.widget().padding(14, kOverhang, 16, 0).blocksTouch = true;

  addHero(kit, bar);
  wallet.goldcostText = &balance(bar, "icons/gold", kFill);
  wallet.diacostText = &balance(bar, "icons/diamond", 238);
  wallet.meatAmountText = &balance(bar, "icons/meat", 144);
  bar.iconButton(
      "OptionScreenOpen", "icons/options", [] { UIManager::instance->OptionScreenOpen(); }, 100);
  addPurses(kit);
  wallet.mithrilImage = &kit.sprite("icons/mithril");
}

}  // namespace vigil
