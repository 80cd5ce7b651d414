/*
 * Builds the archive of unit kinds and the developer's level list. Both are popups with a
 * scrolling list, and neither fills its list here. The manager gets the list's content and a
 * template, a function that makes one new row per call. The templates and buttons hold the kit and
 * the managers by reference, so these must outlive the screens.
 */
#include "game/collection/archive/collection_manager.h"
#include "game/collection/archive/level_manager.h"
#include "game/collection/archive/level_up.h"
#include "game/collection/catalogue/item_database.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/ui/ui_manager.h"
#include "platform/device.h"
#include "scenes/collection/collection_screens.h"
#include "scenes/collection/quest_row.h"
#include "scenes/collection/unit_widgets.h"
#include "scenes/combat/fighter_templates.h"
#include "scenes/kit/level_row.h"

namespace vigil {
namespace {

// The samples take the ids 1 to 12. The id is also the index into the item database, so that must
// already hold at least 13 entries, with entry 0 left out.
constexpr int kSampleKinds = 12;

// Builds the card and gives its LevelUp component a pointer to each part that changes from unit to
// unit. The component sits on the card's own object, so the two live and die together.
Object& makeLevelRow(Kit& kit) {
  const Box card = workbench(kit).card();
  LevelUp& row = card.object()->add<LevelUp>();
  row.icon = &card.iconWell({});
  const Box words = card.column(4);
  const Box title = words.row();
  row.levelCount = &levelTag(title);
  row.UnitName = &title.line();
  cardStat(words.row(10), "icons/sword", row.attack, row.plusatt);
  cardStat(words.row(10), "icons/heart", row.maxHp, row.plushp);

  // The price button gets neither a name nor an action here; the row only receives its button and
  // label.
  const Control level = card.priceButton({}, "icons/gold", {});
  row.thisButton = level.button;
  row.cost = level.label;
  row.sellButton = card.iconButton({}, "icons/sell", {}, theme::sideButton, Tone::Danger).button;
  return row.object();
}

// The level list shows the units that stand in the scene from the start. They stay hidden, and outside the pools,
// since selling one destroys it.
void placeSampleUnits(Scene& scene) {
  for (int id = 1; id <= kSampleKinds; ++id) {
    UnitFSM& sample = makeFighter(scene, ItemDatabase::instance->database[id].Slug, id);
    UnitManager::instance->SaveUnits.emplace_back(&sample.object());
  }
}

}  // namespace

void buildArchive(Kit& kit) {
  const Panel popup = kit.popup("CollectionScreen", theme::widePopupWidth, theme::listPopupHeight).closesAll();
  UIManager::instance->CollectionScreen = popup.screen();
  popup.header(kit.text("archiveTitle"));
  popup.note(kit.text("collectionDescription"));

  CollectionManager& archive = *CollectionManager::instance;
  archive.itembase = ItemDatabase::instance;
  archive.scroll = &popup.list().content.widget();
  archive.button = questRowTemplate(kit, QuestRow::Archive);
  // The upgrade panel is a separate screen, and its confirmation goes back to the same manager.
  archive.PlusUpgradeScreen = plusPanel(kit, "PlusUpgradeScreen", "PlusLevelUp", [&archive] { archive.PlusLevelUp(); });
}

void buildLevelList(Kit& kit) {
  const Panel popup = kit.popup("LevelList", theme::widePopupWidth, theme::listPopupHeight).hideOnClose();
  popup.header(kit.text("developerLevels"));
  const List list = popup.list();
  list.whenEmpty("icons/roster", kit.text("levelListEmpty"));

  LevelManager& levels = *LevelManager::instance;
  levels.screen = popup.screen();
  levels.scroll = &list.content.widget();
  levels.button = [&kit]() -> Object& { return makeLevelRow(kit); };
  // Samples are placed only with the developer setting on. This needs ItemDatabase and UnitManager
  // to be in place, as both are dereferenced.
  if (kit.device().settings.developer) placeSampleUnits(kit.scene());
}

}  // namespace vigil
