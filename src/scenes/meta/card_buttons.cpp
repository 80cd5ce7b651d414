// The buttons of Summoner Cards and tickets on the main display.
#include "game/core/ui/ui_manager.h"
#include "game/meta/summon/gamble_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "scenes/meta/meta_screens.h"

namespace vigil {
namespace {

// Shows each button only while it can do something.
class CardButtons : public Component {
 public:
  Object* card = nullptr;
  Object* defenceDraw = nullptr;

  void afterFrame() override {
    const GambleManager& summons = *GambleManager::instance;
    card->setActive(summons.summonCardAmount > 0);
    defenceDraw->setActive(summons.summonCardAmount > 0 && DefenceManager::instance->dfOnOff);
  }
  // The draw group sits in the right dock and not under this row, so hiding the row would leave it
  // on show.
  void onDisable() override { defenceDraw->setActive(false); }
};

// Starts without text; the manager fills in the count through the pointer that the caller stores.
Label& countOn(Box button) {
  Label& count = button.label({}, theme::smallText).outlined();
  count.pin(at::bottomRight, {-8, -8});
  return count;
}

// Builds the draw button with its two automatic switches, hands the changing parts to the manager,
// and returns the group, hidden, for CardButtons to show.
Object* buildDefenceDraw(Kit& kit, GambleManager& summons) {
  const Box group = kit.docks.right.column(12).hidden();
  const Box draw =
      *group.iconButton("RandomCardUnit", "icons/summon_card", calls(&GambleManager::RandomCardUnit)).button;
  draw.icon("icons/skull", 52).pin(at::bottomRight, {-2, -8});

  const auto toggle = [&](Box parent, const char* name, Tone tone, void (GambleManager::*operation)()) {
    const Control control = parent.button({tone, name, kit.text("autoButtonText"), calls(operation)});
    control.label->fontSize(28);
    // The minimum size is lifted first, so that the switch can be as low as kSmallestTouch.
    return Box(control.button->minSize(0, 0).size(theme::sideButton, kSmallestTouch).padding(4, 0, 4, 14));
  };
  // Both switches share one place. At the start the quiet one, which turns the automatic draw on,
  // shows and the other is hidden.
  const Box switches = group.stack();
  const Box off = toggle(switches, "RandomCardAutoOnButton", Tone::Quiet, &GambleManager::RandomCardAutoOnButton);
  // This is the cross in the switch's corner alone, whereas CardAutoImage below is the whole
  // second switch.
  summons.CardAutoOnImage = Box(off.icon("icons/close", 36)).pin(at::topRight, {6, -6}).hidden().object();
  const Box on = toggle(switches, "RandomCardAutoOffButton", Tone::Confirm, &GambleManager::RandomCardAutoOffButton);
  summons.autoCountImg = &on.stack().pin(at::bottom, {0, -12}).bar(theme::trim, 86, 16);
  summons.CardAutoImage = on.hidden().object();
  return group.object();
}

}  // namespace

void buildCardButtons(Kit& kit) {
  GambleManager& summons = *GambleManager::instance;
  const Box held = kit.docks.extras.row(12).width(kFit);
  // Puts the row ahead of whatever the dock already holds.
  held.object()->setSiblingIndex(0);
  UIManager::instance->summonCardButton = held.object();

  const Box ticket =
      *held.iconButton("CheckAllSummonUnit", "icons/summon_ticket", calls(&GambleManager::useTicket)).button;
  summons.summonAllCardAmountText = &countOn(ticket);
  summons.summonAllCardOn = ticket.object();

  const Box card =
      *held.iconButton("CheckThisStageSummonUnit", "icons/summon_card", calls(&GambleManager::useCard)).button;
  // Both the count and the badge belong to the card button, so they vanish with it when
  // CardButtons hides it.
  summons.summonCardAmout = &countOn(card);
  summons.summonCardOn = &card.badge();

  // Added to the row that holds the buttons, not to the buttons that it switches on and off. Both
  // pointers must be set before its first afterFrame(), which follows them unchecked.
  CardButtons& buttons = held.object()->add<CardButtons>();
  buttons.card = card.object();
  buttons.defenceDraw = buildDefenceDraw(kit, summons);
}

}  // namespace vigil
