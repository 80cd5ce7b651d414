/*
 * Lays the bar at the top of the screen, with the hero's level and experience, three balances and
 * the options button, plus a separate purse for four rarer balances. The number labels are made
 * empty and their pointers handed to the MainManager and CostManager, so both must exist
 * beforehand. The purse is one object that moves between two parents, depending on whether the
 * UIManager has a tab screen open.
 */
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/growth/hero/main_manager.h"
#include "scenes/core/core_screens.h"

namespace vigil {
namespace {

// A capsule with the currency's icon over its left end. The number keeps to that end, away from the next icon.
Label& balance(Box parent, std::string_view icon, float width, float height = 60) {
  const Box capsule = parent.surface("ui/pill", theme::deepest).size(width, height);
  // The left padding equals the height and makes room for the icon: at 60 high the icon is 64
  // across and starts 10 outside, so it ends at 54, short of the text.
  capsule.widget().padding(height, 0, 8, 0);
  capsule.icon(icon, height + 4).pin(at::left, {-10, 0});
  // A capsule 60 high gets text of 36; one 42 high would get 25.2 and is raised to 28.
  Label& number = capsule.line({}, std::max(height * 0.6f, 28.f));
  number.height(height);
  return number;
}

void addHero(Kit& kit, Box bar) {
  MainManager& hero = *MainManager::instance;
  const Box medal = bar.surface("ui/disc", theme::row).size(104, 104);
  medal.icon("ui/ring", 104).color = theme::trim;
  hero.PlayerLevelText = &medal.label({}, theme::headingText);
  hero.PlayerLevelText->size(84, 70);

  const Box progress = bar.column(4).width(184);
  progress.line(kit.text("topBarHero"), theme::smallText);
  hero.topExpBar = &progress.bar(theme::good, kFill, 26);
}

// The rarer balances show while they matter: on the edge of an open tab screen, or else above the field's controls.
class RidesOnTabs : public Component {
 public:
  RidesOnTabs(Box onTab, Box onField) : onTab_(*onTab.object()), onField_(*onField.object()) {}

  void afterFrame() override {
    Object* place = UIManager::instance->screenOpen ? &onTab_ : &onField_;
    // Checked after each frame, but the purse is moved only when it is not already in the right
    // place.
    if (object().parent() != place) object().setParent(place);
  }

 private:
  Object& onTab_;
  Object& onField_;
};

void addPurse(Kit& kit) {
  constexpr float kHeight = 42, kStones = 250, kTickets = 160;
  CostManager& wallet = *CostManager::instance;
  // Raised by the heights of the tab bar and a tab less 2, so the purse, made 2 taller below, dips
  // 2 into the tab's edge.
  const Box edge = kit.layers.sheets.stack().align(at::bottomLeft, {36, 2 - theme::tabBarHeight - theme::tabHeight});
  const Box purse = edge.pill().named("mithrilIcon").height(theme::purseHeight + 2).asRow(20).hidden();
  purse.widget().padding(22, 0, 8, 0);
  purse.object()->add<RidesOnTabs>(edge, kit.docks.notices);
  wallet.mithrilcostText = &balance(purse, "icons/mithril", kStones, kHeight);
  wallet.rebirthStoneText = &balance(purse, "icons/prestige", kStones, kHeight);
  wallet.timeAttTicketText = &balance(purse, "icons/ticket_time", kTickets, kHeight);
  wallet.bossArenaTicketText = &balance(purse, "icons/ticket_boss", kTickets, kHeight);
  UIManager::instance->mithrilIcon = purse.object();
  // The manager gets the capsule, the parent of the number, so that icon and number can be shown
  // and hidden together.
  UIManager::instance->rebirthStoneIcon = wallet.rebirthStoneText->object().parent();
}

}  // namespace

void buildTopBar(Kit& kit) {
  CostManager& wallet = *CostManager::instance;
  // It reaches beyond the screen, so that only its lower corners are rounded.
  constexpr float kOverhang = 40;
  const Box bar = kit.layers.bars.surface("ui/rounded", theme::bar).named("TopBar").asRow(8);
  // The top padding matches the upward shift, so the content starts at the screen's edge.
  bar.size(kFill, theme::topBarHeight + kOverhang).align(at::top, {0, -kOverhang});
  bar.widget().padding(14, kOverhang, 16, 0).blocksTouch = true;

  addHero(kit, bar);
  wallet.goldcostText = &balance(bar, "icons/gold", kFill);
  wallet.diacostText = &balance(bar, "icons/diamond", 238);
  wallet.meatAmountText = &balance(bar, "icons/meat", 120);
  bar.iconButton(
      "OptionScreenOpen", "icons/options", [] { UIManager::instance->OptionScreenOpen(); }, 100);
  addPurse(kit);
  wallet.mithrilImage = &kit.sprite("icons/mithril");
}

}  // namespace vigil
