/*
 * Makes the widgets shared by the collection's screens, such as portraits, stat rows, gem sockets,
 * slot counters and the head of a detail panel. Each function adds to the parent it is given and
 * hands back, by return value or through a reference to a pointer, the parts whose content changes
 * later. Larger pieces are made of the smaller ones: plusPanel() uses detailHead(), which uses
 * portrait() and statPill().
 */
#include "scenes/collection/unit_widgets.h"

#include "game/collection/panel/ability_receive.h"
#include "game/collection/tiers.h"
#include "game/texts/translation_manager.h"
#include "scenes/kit/level_row.h"

namespace vigil {

Box workbench(Kit& kit) { return kit.layers.sheets; }

Portrait portrait(Box parent, float size, std::string name, Button::Action action) {
  const SlotView view = parent.slot(std::move(name), size, std::move(action));
  // Letter and inset grow with the picture: at 160 the text is about 40 high and the inset {14,
  // 5}, at 300 about 55 and {22.75, 9.4}.
  Label& letter = Box(*view.button).label({}, 22 + size / 9).outlined();
  letter.pin(at::topLeft, {4 + size / 16, size / 32});
  return {view, &letter};
}

Box statPill(Box parent, std::string_view icon) {
  const Box capsule = parent.pill().width(kFill);
  capsule.widget().minSize(0, 72);
  capsule.icon(icon, 52);
  return capsule;
}

// The plus sign is a label of its own, so whoever sets the returned one writes the bare number.
Label& bonus(Box line, Color color, float size) {
  const Box figure = line.row(size / 5).width(kFit);
  figure.label("+", size).colored(color);
  return figure.label({}, size).colored(color);
}

void cardStat(Box line, std::string_view icon, Label*& value, Label*& gain) {
  line.icon(icon, 38);
  value = &line.label({}, 32);
  gain = &bonus(line, theme::gain, kSmallestText);
  // Takes up the rest of the row, so that value and gain stay together at the left.
  line.spacer();
}

Box socket(Box row, float size, Image*& gem) {
  const Box well = row.surface("ui/disc", theme::deepest).size(size, size);
  well.surface("ui/ring", theme::unavailable).fill();
  // Added after the ring, and smaller than the well: a socket of 42 gets a picture of about 36.
  gem = &well.icon({}, size * 0.86f);
  return well;
}

Label& textBlock(Box parent, float size) {
  Label& text = parent.paragraph({}, size).textAt(at::topLeft);
  text.align(at::top);
  return text;
}

Box slotCounter(Box parent, std::string name, Button::Action action, Label*& count, Label*& capacity) {
  const Control control = parent.button(plain(std::move(name), {}, std::move(action)));
  const Box face = Box(*control.button).size(kFit, kSmallestTouch);
  // The button's own label serves as the count, so the slash and the capacity have to be added
  // after it to read in order.
  count = control.label;
  count->size(kFit, kFit);
  face.label("/").outlined();
  capacity = &face.label().outlined();
  face.icon("icons/plus", 48);
  return face;
}

Choice dismiss(const Panel& panel, std::string text) {
  // Keeps the screen's pointer and not the panel, which may be a local of the builder and gone by
  // the time of the tap.
  return plain("Cancel", std::move(text), [screen = panel.screen()] { screen->setActive(false); });
}

// Tiers count from 1 while rateStrings counts from 0: tier 1 shows "icons/gem_4_1" and
// rateStrings[0]. A tier of 0 would read before the start.
void tierCaption(Kit& kit, Box line, Wares wares, int tier) {
  if (wares == Wares::Gems) {
    line.icon("icons/gem_4_" + std::to_string(tier), 72);
    line.line(texts().rateStrings[tier - 1]);
  } else {
    line.label(GradeText(tier), 52).colored(RarityColor(tier)).outlined().width(72);
    line.line(kit.text("bagTier"));
  }
}

// Returns the capsules so that a caller can add more figures behind attack and HP. plusPanel() has
// no use for them.
std::array<Box, 2> detailHead(Box parent, AbilityReceive& panel) {
  const Box head = parent.row(28);
  const Portrait picture = portrait(head, 300);
  picture.view.rim->color = theme::trim;
  panel.UpgradeIcon = picture.view.icon;
  panel.frame = picture.view.rim;
  panel.gradeText = picture.letter;

  const Box words = head.column(10);
  panel.nameText = &words.line({}, 52).colored(theme::heading).outlined();
  panel.levelText = &levelTag(words.row().justify(0));
  const Box attack = statPill(words, "icons/sword");
  const Box hp = statPill(words, "icons/heart");
  panel.attText = &attack.line();
  panel.hpText = &hp.line();
  return {attack, hp};
}

Object* plusPanel(Kit& kit, std::string name, std::string confirmName, Button::Action buy) {
  const Panel popup = kit.popup(std::move(name)).hideOnClose();
  AbilityReceive& panel = popup.screen()->add<AbilityReceive>();
  detailHead(popup, panel);
  popup.well().paragraph(kit.text("collectionplusDes"));
  const Box answers = popup.row(20);
  answers.label(kit.text("archiveUpgrade"), theme::headingText).colored(theme::heading);
  const Control price = answers.priceButton(std::move(confirmName), "icons/prestige", std::move(buy));
  price.button->width(340);
  // detailHead() binds the other labels but not the cost, which exists only once the price button
  // is made.
  panel.costText = price.label;
  return popup.screen();
}

}  // namespace vigil
