/*
 * Makes the rows of five different lists from one component, QuestItem. questRowTemplate returns a
 * function that builds a fresh card on each call and lets the chosen kind lay it out. Every kind
 * fills only the fields it has a use for, so code that works on a row must know which kind it is.
 * The rows come without contents and without actions on their buttons.
 */
#include "scenes/collection/quest_row.h"

#include "game/collection/tiers.h"
#include "game/meta/daily/quest_item.h"
#include "scenes/collection/unit_widgets.h"

namespace vigil {
namespace {

// One width for the claim buttons, so that they line up from row to row whatever their text.
constexpr float kClaimWidth = 230;

// Fills thisButton, dia and cost together, as all three are parts of the one price button.
void addClaim(Box card, QuestItem& row, std::string_view currencyIcon) {
  const Control claim = card.priceButton("Purchase", currencyIcon, {});
  claim.button->width(kClaimWidth);
  row.thisButton = claim.button;
  row.dia = claim.icon;
  row.cost = claim.label;
}

void fillQuest(Box card, QuestItem& row) {
  row.icon = &card.iconWell("icons/quest");
  const Box words = card.column(6);
  // A long task takes a second line rather than a smaller letter than its neighbours.
  row.unitDescription = &words.line().paragraph();
  const Box progress = words.row(8).justify(0);
  // Current and required count are separate labels with a fixed stroke between them, so each can
  // change alone.
  row.curcount = &progress.label({}, 34).colored(theme::heading);
  progress.label("/", 34).colored(theme::quiet);
  row.count = &progress.label({}, 34).colored(theme::quiet);
  addClaim(card, row, "icons/diamond");
}

void fillMail(Kit& kit, Box card, QuestItem& row) {
  row.icon = &card.iconWell("icons/mail");
  const Box words = card.column(6);
  row.unitDescription = &words.line();
  // Here the cost field is a line of text under the description, not a price on the button, and
  // dia is left alone.
  row.cost = &words.line({}, theme::smallText).colored(theme::heading);
  row.thisButton = card.button(confirm("RewardButton", kit.text("loginGoldBonus03Text"), {})).button;
  row.thisButton->width(kClaimWidth);
}

// A day is a narrow upright card, and the whole card is the button instead of a part of it.
void fillAttendance(Box card, QuestItem& row) {
  card.padding(6, 18).asColumn(6);
  row.userName = &card.paragraph({}, kSmallestText).colored(theme::quiet);
  row.icon = &card.icon({}, 104);
  row.cost = &card.paragraph();
  // The wash covers the card and holds the check, so this one object turns the claimed look on or
  // off.
  const Box claimed = card.surface("ui/rounded", theme::dim).fill().pin(at::centre);
  claimed.icon("icons/check", 88);
  row.checkOnOff = claimed.object();
  row.checkLimitOnOff = &card.icon("icons/lock", 36).pin(at::topRight, {-8, 12}).object();
  row.dayOnOff = card.surface("ui/frame", theme::trim).fill().pin(at::centre).object();
  // Made last, so that the touch area lies over everything else on the card.
  row.thisButton = &card.touchArea("Purchase", {});
}

// A ranking row is only read: it sets neither thisButton nor an icon.
void fillRanking(Box card, QuestItem& row) {
  row.rankingCount = &card.surface("ui/rounded", theme::bar).size(96, 84).label({}, 44).colored(theme::heading);
  const Box words = card.column(0);
  row.userName = &words.line();
  row.userDescript = &words.line({}, kSmallestText).colored(theme::quiet);
  row.userScore = &card.label({}, 40).colored(theme::heading);
}

void fillArchive(Kit& kit, Box card, QuestItem& row) {
  // The picture is a button too, apart from the claim and the upgrade, so this row has three
  // places to press.
  const SlotView picture = card.slot("StagePurchase", 140);
  // Lighter than other wells, so that an undiscovered kind's silhouette shows.
  picture.button->color = theme::unavailable;
  picture.button->blocksTouch = true;
  row.iconButton = picture.button;
  row.icon = picture.icon;
  // Rim and letter are fixed to the top tier. The letter is a child of the rim, so gTier shows or
  // hides both at once.
  picture.rim->color = RarityColor(kTopTier);
  Box(*picture.rim).label(GradeText(kTopTier), 40).colored(RarityColor(kTopTier)).outlined().pin(at::topLeft, {12, 4});
  row.gTier = &picture.rim->object();

  const Box words = card.column(6);
  row.unitDescription = &words.line();
  row.count = &words.line({}, theme::smallText).colored(theme::quiet);
  addClaim(card, row, "icons/diamond");
  // The upgrade button stands beside the claim at the same width. Both exist in every archive row.
  row.plusUpButton = card.button({Tone::Gold, "ABPurchase", kit.text("archiveUpgrade"), {}}).button;
  row.plusUpButton->width(kClaimWidth);
}

}  // namespace

Template questRowTemplate(Kit& kit, QuestRow kind) {
  // The kit is held by reference and must outlive the template; the kind is copied.
  return [&kit, kind]() -> Object& {
    const Box card = workbench(kit).card();
    QuestItem& row = card.object()->add<QuestItem>();
    // There is no default case. A kind added to QuestRow without a case here would give an empty
    // card whose fields nobody has filled.
    switch (kind) {
      case QuestRow::Quest: fillQuest(card, row); break;
      case QuestRow::Mail: fillMail(kit, card, row); break;
      case QuestRow::Attendance: fillAttendance(card, row); break;
      case QuestRow::Ranking: fillRanking(card, row); break;
      case QuestRow::Archive: fillArchive(kit, card, row); break;
    }
    return row.object();
  };
}

}  // namespace vigil
