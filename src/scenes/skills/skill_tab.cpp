/*
 * Builds the skill tab and the popup that asks before a reroll. The tab starts without slots:
 * SkillManager gets a callback that adds one to the list and returns its SkillData, which holds
 * pointers to the widgets to fill. The tab's reroll button only opens the popup, and the popup's
 * confirm button starts the reroll.
 */
#include "game/combat/skills/skill_data.h"
#include "game/combat/skills/skill_manager.h"
#include "game/core/ui/ui_manager.h"
#include "scenes/kit/level_row.h"
#include "scenes/skills/skills_screens.h"

namespace vigil {
namespace {

constexpr float kSlotHeight = 168;

// Both faces of the lock fill the same place, the closed one on top, and the slot gets each as an
// object to switch. The number is read from the slot here, so it must be set before this is
// called.
void addLock(Box card, SkillData& slot) {
  const Box lock = card.stack().size(100, 100);
  const Box open = lock.surface("ui/rounded", theme::bar).fill();
  open.icon("icons/unlock", 76).color = kWhite.withAlpha(0.5f);
  slot.LockOff = open.object();
  const Box closed = lock.surface("ui/button_gold").fill();
  closed.icon("icons/lock", 76);
  slot.LockOn = closed.object();
  // The touch area belongs to the card, not the lock, so a tap anywhere on the card calls
  // LockSkill().
  card.touchArea(Kit::call("LockSkill", slot.slot), [&slot] { slot.LockSkill(); });
}

// An empty well, with the card that covers it while it holds a skill.
SkillData& addSlot(Box list, int index) {
  const Box well = list.surface("ui/rounded", theme::bar).size(kFill, kSlotHeight);
  well.icon("icons/skill", 80).color = kWhite.withAlpha(0.12f);
  // The data sits on the well, which stays visible, and not on the card, which is hidden while the
  // slot is empty.
  SkillData& slot = well.object()->add<SkillData>();
  slot.slot = index;

  const Box card = well.card().fill().padding(16, 6).hidden();
  slot.card = card.object();
  const Box picture = card.surface("ui/rounded", theme::bar).size(124, 124);
  slot.SkillIcon = &picture.icon({}, 100);
  slot.rarityFrame = &picture.icon("ui/frame", 124);

  const Box words = card.column(2);
  const Box title = words.row();
  slot.titleText = &title.line();
  slot.levelText = &levelTag(title);
  slot.skillDescription = &words.line({}, 28).colored(theme::quiet);
  const Box figures = words.row();
  slot.skillSubDescript = &figures.line({}, theme::smallText).colored(theme::gain);
  // Icon and number are grouped so that slot.mp can hide both at once, for instance for a skill
  // without a mana cost.
  const Box mana = figures.row(6).width(kFit).justify(0);
  mana.widget().minSize(120, 0);
  mana.icon("icons/mana", 38);
  slot.mpText = &mana.label({}, theme::smallText).colored(theme::blue);
  slot.mp = mana.object();
  // Comes last, so that the card's touch area lies over the picture and the words.
  addLock(card, slot);
  return slot;
}

void buildRerollPopup(Kit& kit) {
  const Panel ask = kit.popup("SkillResetScreen", theme::questionWidth).hideOnClose();
  // The local copy of the pointer is what the two lambdas capture, so they do not need the
  // UIManager to close the popup.
  Object* screen = UIManager::instance->SkillResetScreen = ask.screen();
  ask.heading(kit.text("skillResetDescription"));
  ask.note(kit.text("skillResetDescription02"));
  // The price is only shown here; RandomSkill() is called without it.
  ask.amount("icons/diamond").setNumber(SkillManager::kRerollPrice);
  ask.buttons({plain("CloseScreen", kit.text("skillCancle"), [screen] { screen->setActive(false); }),
               confirm("RandomSkill", kit.text("skillReset"), [screen] {
                 // Closed before the reroll, so the question is already gone when the skills
                 // change.
                 screen->setActive(false);
                 SkillManager::instance->RandomSkill();
               })});
}

}  // namespace

void buildSkillTab(Kit& kit) {
  SkillManager& skills = *SkillManager::instance;
  UIManager& ui = *UIManager::instance;
  const Panel tab = kit.tab("SkillScreen").closesAll();
  ui.Screen[kSkillTab] = tab.screen();

  const Box header = tab.header(kit.text("skillsTitle"));
  const Box count = header.pill();
  count.label(kit.text("summonSlotAmount"), theme::smallText).colored(theme::quiet);
  skills.MaxSkillSlotText = &count.label();
  const Control reroll = header.priceButton("SkillResetScreenOpen", "icons/dice", [&ui] { ui.SkillResetScreenOpen(); });
  reroll.button->height(kSmallestTouch);
  // A price button is used with a word in place of the number. The price itself is shown in the
  // popup.
  reroll.label->textAt(at::centre).setText(kit.text("skillsReroll"));

  const Box hint = tab.well();
  hint.paragraph(kit.text("skillResetInfoText")).colored(theme::heading);
  ui.skillResetInfo = hint.object();
  // The list is captured by value, because slots are added after this function has returned.
  skills.SkillinventorySlot = [list = tab.list().content](int slot) -> SkillData& { return addSlot(list, slot); };
  buildRerollPopup(kit);
}

}  // namespace vigil
