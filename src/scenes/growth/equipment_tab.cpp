/*
 * Builds the equipment tab: a line of page buttons, one scrolling list with a column for each
 * catalogue, and the warning sheet for enchanting. The widgets of a row are stored in its item's
 * ItemsData, through which they can be updated later, while presses go to the ItemManager or
 * UIManager. Rows are made once from what the catalogues hold at that moment, so these must be
 * filled before buildEquipmentTab runs.
 */
#include "game/core/ui/ui_manager.h"
#include "game/growth/equipment/item_manager.h"
#include "game/texts/translation_manager.h"
#include "scenes/growth/growth_screens.h"

namespace vigil {
namespace {

// Its caption, and the names of the buttons on its rows.
struct Page {
  // The last three are turned into button names together with the gear's id. `enchant` is null for
  // the last two kinds, so gear of those kinds must not be enchantable: addRow reads the field
  // only after asking.
  const char *caption, *sell, *wear, *enchant;
};

// By GearKind.
constexpr std::array<Page, ItemManager::kTabCount> kPages{{
    {"weaponButtonText", "WeaponsSellButton", "WeaponsWearButton", "WeaponsEnchantButton"},
    {"armorButtonText", "ArmorsSellButton", "ArmorsWearButton", "ArmorsEnchantButton"},
    {"bootsButtonText", "BootsSellButton", "BootsWearButton", "BootsEnchantButton"},
    {"ringButtonText", "RingsSellButton", "RingsWearButton", "RingsEnchantButton"},
    {"headButtonText", "HeadSellButton", "HeadWearButton", nullptr},
    {"avartarButtonText", "AvatarSellButton", "AvatarWearButton", nullptr},
}};

// What addItem leaves open for more: the slot's button, which takes the level, and the column of
// text, which takes a helmet's extra line.
struct ItemParts {
  Box well, words;
};

// The picture with its marks, the name and the stat line.
ItemParts addItem(Box card, ItemsData& view, const Sprite& picture) {
  // The action carries no gear, so a press on the picture makes the same call from whichever row
  // it comes.
  const SlotView slot = card.slot("PlayerABReceiveButton", 124, [] { ItemManager::instance->PlayerABReceiveButton(); });
  slot.icon->sprite = &picture;
  const Box well = *slot.button;
  const Box worn = well.surface("ui/frame", theme::trim).fill();
  // The check mark is a child of this frame, so switching wearImage switches both.
  view.wearImage = worn.object();
  worn.icon("icons/check", 48).pin(at::bottomRight, {10, 10});
  view.lockImage = Box(well.icon("icons/lock", 52)).pin(at::bottomRight, {10, 10}).hidden().object();

  const Box words = card.column(6);
  view.nameText = &words.line();
  view.addText = &words.paragraph({}, theme::smallText).textAt(at::left).colored(theme::gain);
  return {well, words};
}

// The caption starts empty. Its label is kept in wearText, so the same button can be given
// different words as the item's state changes.
void addWearButton(Box card, ItemsData& view, std::string name, Button::Action action) {
  const Control wear = card.button(plain(std::move(name), {}, std::move(action)));
  wear.button->width(200);
  view.wearButton = wear.button;
  view.wearText = wear.label;
}

void addEnchanting(Kit& kit, Box card, Box well, Gear& gear, const std::string& name) {
  ItemsData& view = gear.thisItems;
  // The plus sign is a label of its own, so levelText takes the bare number: "7" reads as "+7".
  const Box level = well.row(0).width(kFit).pin(at::topLeft, {4, -4});
  level.label("+", theme::smallText).colored(theme::heading).outlined();
  view.levelText = &level.label({}, theme::smallText).colored(theme::heading).outlined();

  const Control enchant =
      card.button({Tone::Gold, name, kit.text("upgradeABUp"), [&gear] { ItemManager::instance->EnchantButton(gear); }});
  const Box face = Box(*enchant.button).width(200);
  // High on the corner, clear of the caption's first letter.
  face.icon("icons/mithril", 46).pin(at::topLeft, {-16, -22});
  view.enchantButton = enchant.button;
  view.enchantImage = face.surface("ui/frame", theme::bad).fill().pin(at::centre).hidden().object();
}

// The actions hold the gear by reference, so it must stay at the same address for as long as its
// row exists. The order of the calls is the order on the card: picture, words, enchant, wear, buy.
void addRow(Kit& kit, Box list, Gear& gear) {
  ItemManager& shop = *ItemManager::instance;
  ItemsData& view = gear.thisItems;
  // The kind is used as an index unchecked, so a new GearKind needs its own entry in kPages, at
  // the same position.
  const Page& page = kPages[size_t(gear.kind)];
  const bool helmet = gear.kind == GearKind::Head;

  const Box card = list.card();
  const auto [well, words] = addItem(card, view, *gear.image);
  // Helmets alone get this line; for other kinds matrialText is not set here.
  if (helmet) view.matrialText = &words.line({}, theme::smallText).colored(theme::quiet);
  if (gear.enchantable()) addEnchanting(kit, card, well, gear, Kit::call(page.enchant, gear.id));
  addWearButton(card, view, Kit::call(page.wear, gear.id), [&] { shop.WearButton(gear); });

  const Control buy = card.priceButton(Kit::call(page.sell, gear.id), helmet ? "field/grave" : "icons/gold",
                                       [&] { shop.SellButton(gear); });
  buy.button->width(helmet ? 330 : 290);
  view.sellButton = buy.button;
  view.goldText = buy.label;
}

// Her costumes come with shop goods, so their buy buttons lead there.
void addCompanionCostumes(Kit& kit, Box list) {
  ItemManager& shop = *ItemManager::instance;
  list.line(kit.text("dragonName")).colored(theme::heading);
  for (int i = 0; i < ItemManager::kCompanionCostumes; ++i) {
    // A costume without a drawing gets no row, and its view gets no widgets. The others keep their
    // index: if entry 1 is missing, the row after entry 0 still passes 2 to DragonLadyEvent.
    const RigArt* drawing = shop.dragonCashAvatars[size_t(i)];
    if (!drawing) continue;
    ItemsData& view = shop.dragonCashAvatarsItems[size_t(i)];
    const Box card = list.card();
    addItem(card, view, kit.sprite(drawing->name));
    const Control buy =
        card.button(confirm("OpenCachShopTicket", {}, [] { UIManager::instance->OpenCachShopTicket(); }));
    buy.button->width(200);
    // The buy button and its caption go into wear2Button and plus here, not into sellButton and
    // goldText as in addRow.
    view.wear2Button = buy.button;
    view.plus = buy.label;
    addWearButton(card, view, Kit::call("DragonLadyEvent", i), [&shop, i] { shop.DragonLadyEvent(i); });
  }
}

void addPageButtons(Kit& kit, Box line) {
  ItemManager& shop = *ItemManager::instance;
  // One number serves as index into kPages, tabMarks and buttons and as the argument of
  // OpenItemUI, so all four must agree on the order. The action copies it, because the loop
  // variable changes and ends.
  for (size_t tab = 0; tab < kPages.size(); ++tab) {
    const Box cell = line.surface("ui/rounded", theme::bar).size(kFill, kSmallestTouch);
    shop.tabMarks[tab] = cell.surface("ui/frame", theme::trim).fill().object();
    shop.buttons[tab] = &cell.label(kit.text(kPages[tab].caption), 28);
    shop.buttons[tab]->fill();
    cell.touchArea(Kit::call("OpenItemUI", int(tab)), [&shop, tab] { shop.OpenItemUI(int(tab)); });
  }
}

// The question is about a row of the equipment tab, so it does not stay over another tab.
class GoesWithItsTab : public Component {
 public:
  void afterFrame() override {
    // This can call cancelConfirmation frame after frame while the tab is closed, so that method
    // must bear being called with nothing to cancel.
    if (!UIManager::instance->Screenis[kEquipmentTab]) ItemManager::instance->cancelConfirmation();
  }
};

// It sits above the tab and blocks nothing, since the answer is a second press on the row's own button.
void buildEnchantWarning(Kit& kit) {
  UIManager& ui = *UIManager::instance;
  // The sheet's own close button takes the same path as leaving the tab, so the pending question
  // is dropped along with the sheet.
  const Panel warning = kit.upperSheet("enchantAgreeScreen", kFit).closable("cancelConfirmation", [] {
    ItemManager::instance->cancelConfirmation();
  });
  ui.enchantAgreeScreen = warning.screen();
  warning.screen()->add<GoesWithItsTab>();
  warning.heading(kit.text("enchantAgreeScript01"));
  const Box chance = warning.pill();
  chance.label(kit.text("enchantAgreeScript02"));
  // Left empty here; the chance differs from one enchantment to the next, so only the label is
  // kept.
  ui.enchantPrText = &chance.label({}, theme::headingText).colored(theme::gain);
  warning.paragraph(kit.text("enchantAgreeScript03"));
  warning.note(kit.text("enchantAgreeScript04")).colored(theme::bad);
}

}  // namespace

void buildEquipmentTab(Kit& kit) {
  ItemManager& shop = *ItemManager::instance;
  // Despite their names, these hold whatever the Danger and Plain tones look like, so a change of
  // theme reaches them too.
  shop.red = &buttonSprite(kit.assets(), Tone::Danger);
  shop.green = &buttonSprite(kit.assets(), Tone::Plain);

  const Panel tab = kit.tab("ItemShopScreen").closesAll();
  // Filed under the same number that GoesWithItsTab looks up in Screenis.
  UIManager::instance->Screen[kEquipmentTab] = tab.screen();
  tab.header(kit.text("equipmentTitle")).height(72);
  addPageButtons(kit, tab.row(6));

  const List list = tab.list();
  shop.scrollRect = list.scroll;
  // All pages share one scroll list. Each catalogue keeps its own column in `list`, so that a page
  // can be shown or hidden as a whole.
  for (Catalogue* shelf : shop.catalogues()) {
    const Box page = list.content.column(12);
    shelf->list = page.object();
    for (Gear& gear : shelf->rows) addRow(kit, page, gear);
    // The avatars' catalogue is recognised by its address, and the companion's costumes follow its
    // own rows on the same page.
    if (shelf == &shop.avatars) addCompanionCostumes(kit, page);
  }
  buildEnchantWarning(kit);
}

}  // namespace vigil
