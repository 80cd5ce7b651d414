/*
 * Builds the tab on which units are levelled up and gives the roster's manager two functions, one
 * making an empty slot and one a unit's card. Neither runs here: the manager gets them to call
 * later. The labels, images and buttons go as pointers into UpgradeSlot and UpgradeData
 * components. The managers' instances must exist before buildRosterTab() runs.
 */
#include "game/collection/catalogue/item_database.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/collection/roster/upgrade_slot.h"
#include "game/combat/party/summon_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/growth/hero/main_manager.h"
#include "scenes/collection/collection_screens.h"
#include "scenes/collection/unit_widgets.h"
#include "scenes/kit/level_row.h"

namespace vigil {
namespace {

// The height of a slot. A card sets none of its own, since it fills whatever holds it.
constexpr float kCardHeight = 190;

Object& makeSlot(Kit& kit) {
  const Box slot = workbench(kit).surface("ui/rounded", theme::bar).size(kFill, kCardHeight);
  slot.object()->add<UpgradeSlot>().freeNote = &slot.note(kit.text("rosterFreeSlot")).object();
  return *slot.object();
}

// cardStat() ends its row with a spacer, so what is added afterwards, the level tag or the
// sockets, sits at the far end.
void addWords(Box words, UpgradeData& card) {
  card.nameText = &words.pill().size(kFill, 56).padding(18, 0).line().outlined();
  card.nameText->fill();

  const Box attack = words.row(10);
  cardStat(attack, "icons/sword", card.attText, card.plusattText);
  card.levelText = &levelTag(attack);
  const Box hp = words.row(10);
  cardStat(hp, "icons/heart", card.hpText, card.plushpText);
  const Box sockets = hp.row(2).width(kFit);
  // Socket and picture share the index i, so jewelSlots[i] always frames jewelsImage[i].
  for (int i = 0; i < kMostSockets; ++i) card.jewelSlots[i] = socket(sockets, 42, card.jewelsImage[i]).object();
}

// The price button has no action and lets touches through. The touch area in the same stack takes
// them instead and is handed over as evTrigger.
void addLevelUp(Box side, UpgradeData& card) {
  const Box holder = side.stack().width(kFill);
  const Control price = holder.priceButton("LevelPrice", "icons/gold", {});
  price.button->width(kFill).blocksTouch = false;
  card.thisButton = price.button;
  card.costText = price.label;
  card.evTrigger = &holder.touchArea("UpgradeButton", {});

  const Box income = side.row(6);
  income.icon("icons/gold", 30);
  card.plusGoldText = &income.label("0", kSmallestText).colored(theme::heading);
  income.label("/", kSmallestText).colored(theme::quiet);
  card.plusGoldSecText = &income.label({}, kSmallestText).colored(theme::quiet);
}

Object& makeCard(Kit& kit) {
  const Box body = workbench(kit).card().fill();
  UpgradeData& card = body.object()->add<UpgradeData>();
  const Portrait picture = portrait(body, 160);
  // The portrait is made without an action, yet it serves as AbilityButton, so it has to catch
  // touches itself.
  picture.view.button->blocksTouch = true;
  Box(*picture.view.button).icon("icons/info", 48).pin(at::bottomRight, {8, 8});
  card.AbilityButton = picture.view.button;
  card.UpgradeIcon = picture.view.icon;
  card.frame = picture.view.rim;
  card.gradeText = picture.letter;
  addWords(body.column(4), card);
  addLevelUp(body.column(6).width(260), card);
  return card.object();
}

}  // namespace

void buildRosterTab(Kit& kit) {
  UIManager& ui = *UIManager::instance;
  SummonManager& summons = *SummonManager::instance;
  const Panel tab = kit.tab("UpgradeScreen").closesAll();
  ui.Screen[kRosterTab] = tab.screen();
  const Box header = tab.header(kit.text("rosterTitle"));
  // Two managers have a field of this name: MainManager's shows the souls, SummonManager's the
  // count on the slot button below.
  MainManager::instance->summmonSlotf = &header.amount("field/soul");
  slotCounter(
      header, "BuyMemberSlotScreenOpen", [&ui] { ui.BuyMemberSlotScreenOpen(); }, summons.summmonSlotf,
      summons.summmonSoltb);

  UpgradeManager& roster = *UpgradeManager::instance;
  roster.Upgradedatabase = ItemDatabase::instance;
  roster.UpgradeslotPanel = &tab.list().content.widget();
  // Both functions keep a reference to the kit, so it must outlive their last call.
  roster.UpgradeinventorySlot = [&kit]() -> Object& { return makeSlot(kit); };
  roster.UpgradeinventoryItem = [&kit]() -> Object& { return makeCard(kit); };
}

}  // namespace vigil
