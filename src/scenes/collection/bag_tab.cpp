/*
 * Builds the bag tab, which holds two bags, units and gems, as two pages of one scrolling list.
 * Each bag gets its page, its empty note and the templates from which it makes slots and cells.
 * The header switches between the bags, and the tools below act on the one that is shown. The tab
 * starts on the units, so whatever belongs to the gems starts switched off. The managers and the
 * bar button for the bag must exist before this runs.
 */
#include "game/collection/bag/inventory.h"
#include "game/collection/bag/item_data.h"
#include "game/collection/gems/jewel_data.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/core/ui/ui_manager.h"
#include "scenes/collection/collection_screens.h"
#include "scenes/collection/unit_widgets.h"

namespace vigil {
namespace {

constexpr int kColumns = 6;

// Makes `picture` the cell of a bag.
template <class Cell>
Cell& addCell(const SlotView& picture) {
  // The cell component goes on the button's own object, so the reference captured by onClick is
  // valid for as long as the button is.
  Cell& cell = picture.button->object().add<Cell>();
  picture.button->onClick = [&cell] { cell.AbilityReceiveButton(); };
  picture.button->blocksTouch = true;
  cell.iconImage = picture.icon;
  return cell;
}

// Adds what both kinds of cell share. The check with its dim wash is made last and fills the face,
// so it covers the picture and the other marks.
void addMarks(Box face, BagCell& cell) {
  cell.itemLockImage = &face.icon("icons/lock", 50).pin(at::bottomRight, {-6, -8}).object();
  cell.neweff = &face.badge();
  cell.neweff->get<Widget>()->pin(at::topRight, {2, -2});
  const Box chosen = face.surface("ui/rounded", theme::dim).fill();
  chosen.icon("icons/check", 96);
  // The wash is the parent of the check icon, so switching this one object shows or hides both.
  cell.check = chosen.object();
}

Object& makeUnitCell(Kit& kit) {
  const Portrait picture = portrait(workbench(kit), kBagCell);
  const Box face = *picture.view.button;
  // The cell takes the rim and the tier letter as well, since both change with the unit it shows.
  ItemData& cell = addCell<ItemData>(picture.view);
  cell.frame = picture.view.rim;
  cell.tier = picture.letter;
  // A bag of hundreds is read at a glance, so the Extra Stats' plus marks stand on a dark foot of their own and the
  // sockets are bright dots with an outline, both apart from the figure.
  const Box foot = face.surface("ui/rounded", theme::deepest.withAlpha(0.72f)).size(kFill, 44).pin(at::bottom);
  cell.nameText = &foot.label({}, 36).outlined();
  cell.nameText->size(kFill, kFill);
  const Box sockets = face.column(3).width(kFit).pin(at::topRight, {-8, 10});
  // Taken by reference to the pointer, so that the assignment below fills the cell's own array.
  for (Object*& mark : cell.jewelSlots) {
    // A disc of 15 centred on one of 24 leaves an outline of 4.5 all round. The outer disc is the
    // mark, so hiding it hides the bright one too.
    const Box dot = sockets.surface("ui/disc", theme::outline).size(24, 24);
    dot.surface("ui/disc", theme::heading).size(15, 15).pin(at::centre);
    mark = dot.object();
  }
  addMarks(face, cell);
  return cell.object();
}

// A gem has no tier letter, and its rim gets one fixed colour here instead of being handed to the
// cell.
Object& makeGemCell(Kit& kit) {
  const SlotView picture = workbench(kit).slot("Gem", kBagCell);
  picture.rim->color = theme::unavailable;
  JewelData& cell = addCell<JewelData>(picture);
  addMarks(*picture.button, cell);
  return cell.object();
}

// Works on the common base Bag, so units and gems are set up alike. The text key whenEmpty is
// looked up at once and not kept, while the slot template keeps a reference to the kit.
void addPage(Kit& kit, Box list, Bag& bag, const char* whenEmpty) {
  const Box page = list.column(12);
  bag.page = page.object();
  bag.emptyNote = &page.note(kit.text(whenEmpty)).object();
  bag.slotPanel = &page.grid(kColumns, 12).widget();
  bag.inventorySlot = [&kit]() -> Object& {
    return *workbench(kit).surface("ui/rounded", theme::bar).size(kBagCell, kBagCell).object();
  };
}

// Returns the wash that shows whether the tab's bag is full.
Image* addTabButton(Box header, int tab, std::string_view icon, const std::string& title) {
  // The button's face, label and frame go to Inventory under the same tab number that the press
  // passes to OpenItemUI, so the number must be a valid index of tabLabels and tabMarks.
  Inventory& bag = *Inventory::instance;
  const Box face = header.surface("ui/rounded").size(kFill, kSmallestTouch).padding(20, 0).asRow(10);
  face.icon(icon, 60);
  bag.tabLabels[tab] = &face.label(title).colored(theme::heading);
  // The frame marks the chosen tab. It is made visible for both tabs, and buildBagTab switches the
  // gem one off.
  bag.tabMarks[tab] = face.surface("ui/frame", theme::trim).fill().pin(at::centre).object();
  face.touchArea(Kit::call("OpenItemUI", tab), [&bag, tab] { bag.OpenItemUI(tab); });
  return face.object()->get<Image>();
}

Box addHeader(Kit& kit, Box tab) {
  UIManager& ui = *UIManager::instance;
  Inventory& bag = *Inventory::instance;
  const Box header = tab.row(12);
  header.widget().padding(0, 0, 104, 0);
  bag.monIcon = addTabButton(header, Inventory::kMonsterTab, "icons/roster", kit.text("mosterButton"));
  bag.jewelIcon = addTabButton(header, Inventory::kGemTab, "icons/gem", kit.text("jewelButton"));
  const auto buySlot = [&ui] { ui.BuyBagSlotScreenOpen(); };
  // The two counters share one place in a stack, so only one should be visible at a time. The gem
  // counter starts hidden, and both open the same purchase screen.
  const Box counters = header.stack().width(290);
  ui.bagSlot =
      slotCounter(counters, "BuyBagSlotScreenOpen", buySlot, ui.curBagSlot, ui.MaxBagSlot).width(kFill).object();
  ui.jewelSlot = slotCounter(counters, "BuyBagSlotScreenOpen", buySlot, ui.curJewelSlot, ui.MaxJewelSlot)
                     .width(kFill)
                     .hidden()
                     .object();
  return header;
}

Box addTools(Kit& kit, Box tab) {
  Inventory& bag = *Inventory::instance;
  const Box tools = tab.column(0);
  // The sale and the check boxes ask for shownBag() when pressed, not when built, so the same
  // buttons serve whichever tab is open.
  for (const Control& tool : tools.buttons(
           {confirm("MixBoxScreenOpen", kit.text("mixBoxMix"), [] { UIManager::instance->MixBoxScreenOpen(); }),
            plain("OpenCheckBox", kit.text("massMix"), [&bag] { bag.shownBag().OpenCheckBox(); }),
            danger("RemoveItemTierAmount", kit.text("massSell"), [&bag] { bag.shownBag().RemoveItemTierAmount(); })})) {
    tool.button->height(kSmallestTouch);
  }
  // Fills up towards each automatic sale.
  bag.autoCountImg = &tools.widget().add<Image>("AutoSale", theme::trim);
  // The strip is 6 high and starts 9 above the top edge, which leaves a gap of 3 between it and
  // the tools. It begins empty.
  bag.autoCountImg->size(kFill, 6).pin(at::top, {0, -9});
  bag.autoCountImg->fillAmount = 0;
  return tools;
}

// The bag's button on the tab bar tells how full it is.
void dressBarButton(Kit& kit) {
  // The button is looked up by name and dereferenced without a check, so the tab bar must be built
  // first and the button must have a child called Icon.
  const Object& button = *kit.layers.bars.object()->find("BagScreenOpen");
  Inventory::instance->bagIcon = button.find("Icon")->get<Image>();
  Label& count = Box(*button.get<Widget>()).label({}, kSmallestText).outlined();
  count.pin(at::bottom, {0, -8});
  UIManager::instance->miniBagSlot = &count;
}

}  // namespace

// Returns the header and the tools, which buildCollection passes on to the member's panel as the
// controls around the cells.
std::vector<Widget*> buildBagTab(Kit& kit) {
  Inventory& units = *Inventory::instance;
  JewelManger& gems = *JewelManger::instance;
  const Panel tab = kit.tab("BagScreen").closable("BagScreenClose", [] { UIManager::instance->BagScreenClose(); });
  UIManager::instance->Screen[kBagTab] = tab.screen();

  const Box header = addHeader(kit, tab);
  const List list = tab.list();
  units.scrollRect = list.scroll;
  addPage(kit, list.content, units, "bagNoMonsters");
  addPage(kit, list.content, gems, "bagNoGems");
  // Both pages lie in the same list, so one has to be off. This, the gem tab's frame and the
  // hidden gem counter must agree on which tab is open at the start.
  gems.page->setActive(false);
  units.tabMarks[Inventory::kGemTab]->setActive(false);
  units.inventoryItem = [&kit]() -> Object& { return makeUnitCell(kit); };
  gems.inventoryItem = [&kit]() -> Object& { return makeGemCell(kit); };
  dressBarButton(kit);
  // The tools are made here, after the list, which puts them below it. Calling addTools earlier
  // would change the layout.
  return {&header.widget(), &addTools(kit, tab).widget()};
}

}  // namespace vigil
