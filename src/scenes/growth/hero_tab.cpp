/*
 * Builds the hero's tab: a header with the experience bar, and a scrolling list of rows for the
 * hero's level, the upgrades and the companion. A row builder makes its widgets, then stores
 * pointers to them in a MainData of MainManager, through which the empty labels can be filled
 * later. The row's id ties things together, picking the database entry, the MainData, the icon and
 * the button's name. Presses go back to MainManager, so it and UIManager must exist before
 * buildHeroTab runs.
 */
#include "engine/widgets/scroll.h"
#include "game/core/ui/ui_manager.h"
#include "game/growth/equipment/item_manager.h"
#include "game/growth/hero/main_manager.h"
#include "scenes/growth/growth_screens.h"
#include "scenes/kit/level_row.h"

namespace vigil {
namespace {

// By RowCurrency.
constexpr std::array kCurrencyIcons{"icons/gold", "icons/diamond", "icons/prestige"};
// The width priceButton gives its buttons, so that the hero level's button lines up with those of
// the upgrade rows.
constexpr float kButtonWidth = 270;

// The label that says what a row's figures measure, where its title does not.
const char* measureOf(Main::Row id) {
  // Rows that fall to the default, such as attack and HP, get no such line: addUpgradeRow tests
  // for null and leaves it out.
  switch (id) {
    case Main::kMana: return "mainManaCur";
    case Main::kManaRecovery: return "mainManaReCur";
    case Main::kHpRecovery: return "mainHpReCur";
    case Main::kAttackSpeed: return "mainAttSpeedCur";
    case Main::kMoveSpeed: return "mainMoveSpeedCur";
    default: return nullptr;
  }
}

void addUpgradeRow(Kit& kit, Box list, Main::Row id) {
  MainManager& hero = *MainManager::instance;
  // The database must hold this id, as the result is dereferenced at once. The button's handlers
  // go on using the entry, so it must also stay in place for as long as the button does.
  Main& main = *hero.mainDataBase.FetchMainByID(id);
  MainData& view = hero.mainDataList[id];

  const Box card = list.card();
  card.iconWell("icons/row_" + std::to_string(id));
  const Box words = card.column(6);
  view.title = &words.line();
  if (const char* measure = measureOf(id)) words.line(kit.text(measure), theme::smallText).colored(theme::quiet);
  const Box figures = words.row(14).justify(0);
  view.level = &levelTag(figures);
  // Fills both pointers of the view: the value now and the value after the next level.
  valueStep(figures, view.necAtt, view.necNextAtt);

  // The action is left empty here because the currency decides below which events the button
  // answers to.
  const Control buy = card.priceButton(Kit::call("LevelUpButton", id), kCurrencyIcons[size_t(main.Gold0_Dia1)], {});
  view.thisButton = buy.button;
  view.cost = buy.label;
  // A gold row reports the press and the release separately, so the manager learns of both ends of
  // a hold. Its onClick stays empty, or a tap would reach the manager a second time. Rows in
  // another currency call LevelUpButton once per click.
  if (main.Gold0_Dia1 == RowCurrency::Gold) {
    // Capturing by reference outlives this function only because hero and main are themselves
    // references to longer-lived objects. A local value captured this way would dangle.
    buy.button->onPress = [&] { hero.OnPointerDown(main); };
    buy.button->onRelease = [&] { hero.OnPointerUp(); };
  } else {
    buy.button->onClick = [&] { hero.LevelUpButton(main); };
  }
}

Box statLine(Box words, std::string_view icon) {
  const Box line = words.row(12).justify(0);
  line.icon(icon, 40);
  return line;
}

void addHeroLevelRow(Box list) {
  MainManager& hero = *MainManager::instance;
  MainData& view = hero.mainDataList[Main::kHeroLevel];

  // Unlike the upgrade rows, this one shows two value steps, attack and HP, and its portrait is a
  // button that calls PlayerMainABOnOff.
  const Box card = list.card();
  const SlotView portrait = card.slot("PlayerMainABOnOff", 124, [&] { hero.PlayerMainABOnOff(); });
  portrait.icon->setSprite("icons/row_0");
  Box(*portrait.button).icon("icons/info", 48).pin(at::bottomRight, {10, 10});

  const Box words = card.column(2);
  const Box name = words.row(20).justify(0);
  view.title = &name.label();
  view.level = &levelTag(name);
  valueStep(statLine(words, "icons/sword"), view.necAtt, view.necNextAtt);
  valueStep(statLine(words, "icons/heart"), view.necHp, view.necNextHp);

  // Made with button rather than priceButton, as it has no currency icon. The caption starts empty
  // and is kept as the view's cost.
  const Control rebirth = card.button({Tone::Gold, Kit::call("LevelUpButton", Main::kHeroLevel), {}, [&] {
                                         hero.LevelUpButton(*hero.mainDataBase.FetchMainByID(Main::kHeroLevel));
                                       }});
  rebirth.button->width(kButtonWidth);
  view.thisButton = rebirth.button;
  view.cost = rebirth.label;
}

// Hers are at the end of the page. The way there is shut while the equipment tab is.
void openCostumes() {
  UIManager& ui = *UIManager::instance;
  // While the cover over the equipment tab is active, the player gets the lock message with its
  // level limit and the tab is not opened.
  if (ui.lockButtons[kEquipmentCover]->activeSelf()) return ui.LockInfoText(ui.limitLevel[kEquipmentCover]);
  ItemManager::instance->EventArmorScroll();
  ItemManager::instance->scrollRect->setVerticalNormalizedPosition(0);
}

void addCompanionRow(Kit& kit, Box list) {
  MainManager& hero = *MainManager::instance;
  MainData& view = hero.DragonRelatUp;

  const Box card = list.card();
  const SlotView portrait = card.slot("EventArmorScroll", 124, openCostumes);
  portrait.icon->setSprite("heroes/dragon_lady");
  Box(*portrait.button).icon("icons/costume_0", 52).pin(at::bottomRight, {10, 10});
  const Box words = card.column(2);
  const Box name = words.row(14).justify(0);
  view.relation = &name.label();
  view.relationAmount = &name.label().colored(theme::heading);
  // The companion's row shows current values without a next one, so these are single labels and
  // not a valueStep.
  view.necAtt = &statLine(words, "icons/sword").label({}, kRowText);
  view.necHp = &statLine(words, "icons/heart").label({}, kRowText);

  const Control giveAll = card.button(plain("RelationshipUpAll", {}, [&] { hero.RelationshipUpAll(); }));
  giveAll.button->width(200);
  // The manager keeps the object of this button as well as its label, so it can reach the whole
  // button and not just the text.
  hero.AllMeatsButton = &giveAll.button->object();
  view.cost = giveAll.label;
  // This button carries fixed words instead of a price, so the label is moved to the centre from
  // the right, where priceButton puts it.
  card.priceButton("RelationshipUp", "icons/meat", [&] { hero.RelationshipUp(); })
      .label->textAt(at::centre)
      .setText(kit.text("feedCompanion"));
}

void addProgress(Box header) {
  MainManager& hero = *MainManager::instance;
  // A stack lets the experience text lie over the bar instead of beside it.
  const Box experience = header.stack().size(440, 48);
  hero.expBar = &experience.bar(theme::good, kFill, 48);
  hero.curExpText = &experience.label({}, theme::smallText).outlined();
  hero.curExpText->fill();
  hero.rebirthText = &header.amount("icons/rebirth");
}

}  // namespace

// The order of the calls is the order of the rows: hero level, attack and HP, the companion, then
// the remaining upgrades.
void buildHeroTab(Kit& kit) {
  const Panel tab = kit.tab("MainScreen").closesAll();
  UIManager::instance->Screen[kHeroTab] = tab.screen();
  addProgress(tab.header(kit.text("topBarHero")));

  const Box list = tab.list().content;
  addHeroLevelRow(list);
  for (const Main::Row id : {Main::kAttack, Main::kHp}) addUpgradeRow(kit, list, id);
  addCompanionRow(kit, list);
  for (const Main::Row id : {Main::kHpRecovery, Main::kMana, Main::kManaRecovery, Main::kAttackSpeed, Main::kMoveSpeed,
                             Main::kCrystalHp, Main::kPermanentAttack, Main::kPermanentHp}) {
    addUpgradeRow(kit, list, id);
  }
}

}  // namespace vigil
