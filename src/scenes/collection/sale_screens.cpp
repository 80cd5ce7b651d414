/*
 * Builds the pop-ups that sell from a bag, once for units and once for gems: a single sale, a menu
 * of tiers, and the question before a whole tier is sold. SaleScreens holds what differs between
 * the two bags and writes the labels it makes into the caller's UIManager fields. The buttons call
 * straight into the bag, which keeps track of what is being sold.
 */
#include <fmt/format.h>

#include "game/collection/bag/inventory.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/core/ui/ui_manager.h"
#include "scenes/collection/collection_screens.h"
#include "scenes/collection/unit_widgets.h"

namespace vigil {
namespace {

// The three screens on which one bag sells.
struct SaleScreens {
  // These objects live only while the screens are built. The buttons' actions therefore capture
  // the bag itself, not the struct.
  Kit& kit;
  Bag& bag;
  Wares wares;

  // The gems' labels are named like the units', after a prefix.
  const std::string& text(std::string_view name) const {
    // For gems "sellSell" is looked up as "jewelsellSell", for units as it stands.
    return kit.text(fmt::format("{}{}", wares == Wares::Gems ? "jewel" : "", name));
  }

  // `price` refers to the caller's pointer, which is set once this returns.
  Object* single(const char* name, Label*& price) const {
    const Panel popup = kit.popup(name, theme::questionWidth).hideOnClose();
    popup.paragraph(text("sellDescription"), 40);
    price = &popup.amount("icons/gold");
    popup.buttons({dismiss(popup, text("sellCancle")),
                   danger("RemoveSearchItemDatas", text("sellSell"), [&bag = bag] { bag.RemoveSearchItemDatas(); })});
    return popup.screen();
  }

  // `counts` are by tier - 1.
  Object* menu(const char* name, std::array<Label**, Bag::kBulkSaleTiers> counts) const {
    const Panel popup = kit.popup(name).hideOnClose();
    popup.heading(text("massSellScript"));
    // Runs downwards, so the highest tier gets the first row. Tier 1 comes last, fills counts[0]
    // and takes its caption from "massSellSell01".
    for (int tier = Bag::kBulkSaleTiers; tier >= 1; --tier) {
      const Box line = popup.card();
      tierCaption(kit, line, wares, tier);
      *counts[tier - 1] = &line.pill().width(150).label();
      line.button(danger(Kit::call("RemoveItem", tier), text(fmt::format("massSellSell0{}", tier)),
                         [&bag = bag, tier] { bag.RemoveItem(tier); }));
    }
    return popup.screen();
  }

  // `tier` is set to the place for the tier's letter or picture.
  Object* bulk(const char* name, std::optional<Box>& tier, Label*& count, Label*& price) const {
    // The close button and the cancel button share this action, so the bag hears of either way
    // out. The other two pop-ups only hide.
    const auto cancel = [&bag = bag] { bag.RemoveCancle(); };
    const Panel popup = kit.popup(name, theme::questionWidth).closable("CloseScreen", cancel);
    popup.paragraph(text("tierSellDescription"), 40);
    const Box offer = popup.row();
    tier = offer.stack();
    offer.label("x").colored(theme::quiet);
    count = &offer.label({}, theme::headingText);
    offer.icon("ui/next", 32).width(72);
    price = &offer.amount("icons/gold");
    popup.buttons({plain("RemoveCancle", text("tierSellCancle"), cancel),
                   danger("RemoveItemDatas", text("tierSellSell"), [&bag = bag] { bag.RemoveItemDatas(); })});
    return popup.screen();
  }
};

void buildUnitSales(Kit& kit, UIManager& ui) {
  const SaleScreens sales{kit, *Inventory::instance, Wares::Units};
  ui.UnitSellScreen = sales.single("UnitSellScreen", ui.UnitSellGold);
  // The price label exists only after single() has set UnitSellGold. Its parent is the row that
  // holds the gold icon.
  const Box price = *ui.UnitSellGold->parentWidget();
  // Looked up before the mithril icon joins the row, so the search can only meet the gold one.
  ui.unitSellGoldIcon = price.object()->find("Icon");
  ui.unitSellMithrilIcon = &price.icon("icons/mithril", 52).object();
  // A new icon lands after the number; index 0 moves it in front, beside the gold one.
  ui.unitSellMithrilIcon->setSiblingIndex(0);

  ui.TierSellMenu =
      sales.menu("TierSellMenu", {&ui.E_TierAmount, &ui.D_TierAmount, &ui.C_TierAmount, &ui.B_TierAmount});
  // Empty until bulk() fills it, so it may be dereferenced only after that call.
  std::optional<Box> tier;
  ui.TierSellScreen = sales.bulk("TierSellScreen", tier, ui.UnitSellTierAmount, ui.TierSellGold);
  ui.UnitSellTier = &tier->label({}, 72).outlined();
}

void buildGemSales(Kit& kit, UIManager& ui) {
  const SaleScreens sales{kit, *JewelManger::instance, Wares::Gems};
  ui.JewelSellScreen = sales.single("JewelSellScreen", ui.JewelSellGold);
  ui.JewelTierSellMenu = sales.menu("JewelTierSellMenu", {&ui.JewelE_TierAmount, &ui.JewelD_TierAmount,
                                                          &ui.JewelC_TierAmount, &ui.JewelB_TierAmount});
  std::optional<Box> tier;
  ui.JewelTierSellScreen = sales.bulk("JewelTierSellScreen", tier, ui.JewelSellTierAmount, ui.JewelTierSellGold);
  // Gems show their tier as a picture, so the place that holds a letter for units gets an empty
  // icon here.
  ui.JewelSellTier = &tier->icon({}, 104);
}

}  // namespace

void buildSaleScreens(Kit& kit) {
  buildUnitSales(kit, *UIManager::instance);
  buildGemSales(kit, *UIManager::instance);
}

}  // namespace vigil
