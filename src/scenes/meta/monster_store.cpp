/*
 * Builds the gamble screen and hands GambleManager what it needs to fill it later. The manager
 * gets two callbacks: one adds an empty slot to the grid, the other turns a given slot into an
 * offer with its own GambleData. No slot or offer is made here; that happens when the callbacks
 * run. Both managers' instances must exist before this is called.
 */
#include "game/core/ui/ui_manager.h"
#include "game/meta/summon/gamble_data.h"
#include "game/meta/summon/gamble_manager.h"
#include "game/texts/translation_manager.h"
#include "scenes/meta/meta_screens.h"

namespace vigil {
namespace {

GambleData& makeOffer(Box slot, int index) {
  const Box body = slot.column(8).padding(10, 12);
  GambleData& offer = body.object()->add<GambleData>();
  const Box well = body.surface("ui/rounded", theme::bar).size(kFill, 176);
  offer.iconImage = &well.icon({}, 160);
  offer.soldMark = &well.paragraph(texts().soldOutText, theme::smallText).colored(theme::bad).object();
  offer.title = &body.paragraph({}, 28);
  offer.title->height(72);
  // The index goes only into the operation given to the button. The press itself reaches the offer
  // through the captured reference.
  const Control buy =
      body.priceButton(Kit::call("AddthisGambleItem", index), "icons/diamond", [&offer] { offer.AddthisGambleItem(); });
  buy.button->width(kFill).minSize(0, 0);
  buy.label->setNumber(GambleManager::kUnitPrice);
  offer.thisBuyButton = buy.button;
  return offer;
}

}  // namespace

void buildMonsterStore(Kit& kit) {
  GambleManager& store = *GambleManager::instance;
  const Panel sheet = kit.upperSheet("GambleScreen");
  sheet.header(kit.text("monsterStoreTitle"));
  const Box shelf = sheet.grid(store.GambleSlotAmount, 12);
  // The shelf is captured by value, because the callback is called after this function's locals
  // are gone.
  store.GambleSlot = [shelf]() -> Widget& { return shelf.surface("ui/rounded", theme::row).size(kFill, 400).widget(); };
  store.GambleItem = [](Widget& slot, int index) -> GambleData& { return makeOffer(slot, index); };

  const Box foot = sheet.row();
  foot.note(kit.text("gambleDescription")).textAt(at::left);
  const Box clock = foot.column(0).width(220);
  clock.note(kit.text("gambleResetText"));
  store.gambleResetTime = &clock.paragraph();
  const Control refresh =
      foot.priceButton("ResetGamble", "icons/diamond", calls(&GambleManager::ResetGamble), Tone::Plain);
  // Index 0 puts the repeat icon ahead of what priceButton has already placed in the button.
  Box(*refresh.button).icon("icons/repeat", 60).object().setSiblingIndex(0);
  refresh.label->setNumber(GambleManager::kRefreshPrice);
  store.gambleResetButton = refresh.button;
  UIManager::instance->GambleScreen = sheet.closesAll().screen();
}

}  // namespace vigil
