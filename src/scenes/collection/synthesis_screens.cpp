/*
 * Builds the screens for combining units and gems: the mixing sheet, a mass-mix filter for each of
 * the two bags, the cover shown during a mass mix, and the pop-up with a tier-up's result. Each
 * builder stores its widgets in the component or manager that drives them, and the buttons call
 * back into those. The managers must exist first, and the bag must already have its slot template.
 */
#include "game/collection/bag/inventory.h"
#include "game/collection/bag/tier_up.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/collection/synthesis/mix_box.h"
#include "game/core/ui/ui_manager.h"
#include "scenes/collection/collection_screens.h"
#include "scenes/collection/unit_widgets.h"
#include "scenes/kit/level_row.h"

namespace vigil {
namespace {

void buildMixBox(Kit& kit) {
  MixBox& box = *MixBox::instance;
  const Panel sheet = kit.upperSheet("MixBoxScreen").closable("ClosetheMixBox", [&box] { box.ClosetheMixBox(); });
  // UIManager and MixBox point to the same screen, so a change made through either shows in both.
  UIManager::instance->MixBoxScreen = box.mixBoxScreen = sheet.screen();
  sheet.header(kit.text("mixBoxName"));

  const Box body = sheet.row(32);
  // Room for exactly three cells and the two gaps between them: 3 * 158 + 2 * 12 = 498.
  box.slotPanel = &body.grid(3, 12).width(3 * kBagCell + 2 * 12).widget();
  // Takes the template that the bag holds at this moment, so the bag has to be set up before this
  // runs.
  box.inventorySlot = Inventory::instance->inventorySlot;

  const Box side = body.column(24);
  side.note(kit.text("mixBoxScript"));
  const Box chance = side.well();
  chance.paragraph(kit.text("mixBoxProbability"));
  const Box percent = chance.row(6);
  box.probabilitytext = &percent.label({}, 88).colored(theme::heading);
  percent.label("%", theme::headingText).colored(theme::heading);
  box.mixButton =
      side.buttons({confirm("MixtheUnits", kit.text("mixBoxMix"), [&box] { box.MixtheUnits(); })}).front().button;
}

// Called once for each bag. Both pop-ups are named "CheckBox"; what tells them apart is the bag
// that keeps the pointer.
void buildFilters(Kit& kit, Bag& bag, Wares wares, const char* description, const char* agree) {
  const Panel popup = kit.popup("CheckBox").hideOnClose();
  bag.CheckBox = popup.screen();
  popup.heading(kit.text("massMix"));
  popup.note(kit.text(description));
  const Box filters = popup.grid(2, 12);
  // The top tier gets no box. With a topTier() of 7, num runs from 0 to 5 and the captions show
  // tiers 1 to 6; CheckMix() and checkObjs count from 0.
  for (int num = 0; num + 1 < bag.topTier(); ++num) {
    const Control filter = filters.card().checkBox(Kit::call("CheckMix", num), {}, [&bag, num] { bag.CheckMix(num); });
    // The box's own label is hidden because tierCaption() writes the caption, laid out as a row on
    // the button.
    filter.label->setActive(false);
    tierCaption(kit, Box(*filter.button).width(kFill).asRow(8), wares, num + 1);
    bag.checkObjs[num] = &filter.icon->object();
  }
  popup.note(kit.text("massMixNeeds"));
  popup.buttons({confirm("AutoMixButton", kit.text(agree), [&bag] { bag.AutoMixButton(); })});
}

void buildWaitCover(Kit& kit) {
  const Box cover = kit.cover("AutoMixCover", theme::deepest.withAlpha(0.25f));
  // Raised by the height of the tab bar and 140 more, so that the notice stands clear of the bar.
  const Box notice = cover.plate().align(at::bottom, {0, -theme::tabBarHeight - 140});
  notice.icon("icons/synthesis", 72);
  notice.label(kit.text("bagSynthesizing"), 44).colored(theme::heading);
  Inventory::instance->waitImage = cover.object();
}

void buildTierUp(Kit& kit) {
  const Panel popup = kit.popup("TierUpScreen").hideOnClose();
  // The component sits on the pop-up's own screen object, and the widgets made below are bound to
  // it.
  TierUp& result = popup.screen()->add<TierUp>();
  UIManager::instance->TierUpScreen = popup.screen();
  popup.heading(kit.text("tierUpDescription01"));

  const Box head = popup.row(28);
  const Portrait picture = portrait(head, 300);
  result.icon = picture.view.icon;
  result.frame = picture.view.rim;
  result.curTier = picture.letter;
  const Box words = head.column(12);
  result.nameText = &words.line({}, 52).outlined();
  valueStep(statPill(words, "icons/sword").justify(0), result.previousAtt, result.nextAtt);
  valueStep(statPill(words, "icons/heart").justify(0), result.previousHp, result.nextHp);

  result.AddAbililty = &textBlock(popup.well(), 34);
  popup.note(kit.text("tierUpDescription02"));
  // Only the action of dismiss() is used. The button has its own name and caption, so the text
  // passed there is dropped.
  popup.buttons({confirm("TierUpClose", kit.text("bagConfirm"), dismiss(popup, {}).action)});
}

}  // namespace

void buildSynthesisScreens(Kit& kit) {
  buildMixBox(kit);
  buildFilters(kit, *Inventory::instance, Wares::Units, "monsterMassMixDescription", "monsterMassMixAgree");
  buildFilters(kit, *JewelManger::instance, Wares::Gems, "jewelMassMixDescription", "jewelMassMixAgree");
  buildWaitCover(kit);
  buildTierUp(kit);
}

}  // namespace vigil
