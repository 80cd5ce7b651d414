// The side buttons and trackers of the mission chain and the hunt, their pop-ups, and the guide's pointer.
#include "game/core/ui/ui_manager.h"
#include "game/meta/tutorial/guide_mark.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "scenes/meta/meta_screens.h"

namespace vigil {
namespace {

using Tutorial = TutorialManager;

// A control's object name together with what a click on it does, so that the two travel as a pair.
struct Operation {
  const char* name;
  Button::Action action;
};

// Builds a side button and fills in the panel's marks. It returns the button's object, which the
// callers store in the UI manager.
Object* addSideButton(Kit& kit, MissionPanel& panel, const Operation& toggle, const char* icon, size_t place) {
  const Control control = kit.docks.left.iconButton(toggle.name, icon, toggle.action);
  const Box button = *control.button;
  // Fixes the place in the dock, 0 for the chain and 1 for the hunt, whatever was added there
  // before.
  button.object()->setSiblingIndex(place);
  panel.exclamationMark = &control.icon->object();
  // A second, muted copy of the same picture, 116 * 0.7 = 81.2 in size, for the panel to show in
  // place of the bright one.
  Image& resting = button.icon(icon, theme::sideButton * 0.7f);
  resting.color = theme::quiet;
  panel.exclamationMarkHide = &resting.object();
  // The gift and the glow are kept as motions, not as plain objects, so that the panel can work
  // with their clips.
  panel.completeMark = &animate(button.icon("icons/gift", 76), MissionPanel::kCompleteClip);
  panel.miniMissonLight =
      &animate(button.surface("ui/frame", theme::trim).fill().pin(at::centre), MissionPanel::kGlowClip);
  return button.object();
}

// The parts that buildChain() and buildHunt() still add to after the common tracker is built.
struct Tracker {
  Box plate, words, description;
};

Tracker addTracker(Kit& kit, MissionPanel& panel, const Operation& reward, const Operation& skip) {
  const Box tracker = kit.docks.notices.plate().width(kFill).padding(24, 14).hidden();
  // Keeps touches on the plate from reaching what lies beneath it.
  tracker.widget().blocksTouch = true;
  panel.miniMissonAniScreen = &animate(tracker, MissionPanel::kOpenClip);
  const Box words = tracker.column(0);
  panel.miniMissionTitle = &words.line({}, 34).colored(theme::heading);
  const Box description = words.row(4);
  panel.miniMissionScript = &description.paragraph({}, 28).textAt(at::left);
  panel.skipButton = &tracker.iconButton(skip.name, "icons/repeat", skip.action, kSmallestTouch).button->object();
  const Control claim = tracker.priceButton(reward.name, "icons/diamond", reward.action);
  // Without lifting the minimum size first, the button could not shrink to this height.
  claim.button->minSize(0, 0).size(170, kSmallestTouch);
  claim.label->setText("+" + std::to_string(Tutorial::kMissionReward));
  panel.rewardButton = claim.button;
  return {tracker, words, description};
}

// The pop-up's cancel button gets the same operation that the tracker's skip button uses to open
// it, so `toggle` must work both ways.
Object* addSkipPopup(Kit& kit, const char* name, const Operation& skip, const Operation& toggle) {
  const Panel popup = kit.popup(name);
  popup.paragraph(kit.text("qusetResetScript02_01"), 42).colored(theme::heading);
  popup.paragraph(kit.text("qusetResetScript01_01"));
  // Shows the same constant that the tutorial manager defines, so the price is changed there and
  // not here.
  popup.amount("icons/diamond").setNumber(Tutorial::kSkipPrice);
  popup.buttons({plain(toggle.name, kit.text("qusetResetCancle01"), toggle.action),
                 confirm(skip.name, kit.text("qusetResetAgree01"), skip.action)});
  return popup.closesAll().screen();
}

void buildChain(Kit& kit, Tutorial& tutorial, UIManager& ui) {
  const Operation askToSkip{"QuestReset01ScreenOpen", calls(&UIManager::QuestReset01ScreenOpen)};
  ui.questButton01 =
      addSideButton(kit, tutorial.chainPanel, {"MissonStart", calls(&Tutorial::MissonStart)}, "icons/mission", 0);
  const Tracker tracker =
      addTracker(kit, tutorial.chainPanel, {"MissonReward", calls(&Tutorial::MissonReward)}, askToSkip);
  // Only the words start the guide; the skip and reward buttons lie outside this area.
  tracker.words.touchArea("GuideImageOn", calls(&Tutorial::GuideImageOn));
  ui.questReset01Screen =
      addSkipPopup(kit, "QuestReset01Screen", {"MissonUpgrReset01", calls(&Tutorial::MissonUpgrReset01)}, askToSkip);
}

void buildHunt(Kit& kit, Tutorial& tutorial, UIManager& ui) {
  const Operation askToSkip{"QuestResetScreenOpen", calls(&UIManager::QuestResetScreenOpen)};
  ui.questButton =
      addSideButton(kit, tutorial.huntPanel, {"MissionAgree", calls(&Tutorial::MissionAgree)}, "icons/skull", 1);
  const Tracker tracker =
      addTracker(kit, tutorial.huntPanel, {"MissionClearOpen", calls(&Tutorial::MissionClearOpen)}, askToSkip);
  tutorial.missionGrade = &tracker.description.label({}, 28).colored(theme::gain);
  // Moved to the front so that the grade reads before the description, which addTracker() has
  // already placed.
  tutorial.missionGrade->object().setSiblingIndex(0);
  tutorial.missionIcon = &tracker.plate.icon({}, kSmallestTouch);
  // Likewise the icon goes to the front of the plate, ahead of the words.
  tutorial.missionIcon->object().setSiblingIndex(0);
  ui.questResetScreen =
      addSkipPopup(kit, "QuestResetScreen", {"MissonHuntReset", calls(&Tutorial::MissonHuntReset)}, askToSkip);

  const Panel clear = kit.popup("MissionClearScreen");
  clear.heading(kit.text("missionDescription"));
  clear.icon("icons/gift", 170);
  // The monster and slot labels stand side by side without a gap, so that they read as one line in
  // two colours.
  const Box result = clear.row(0);
  tutorial.missionMon = &result.label();
  tutorial.missionSlot = &result.label().colored(theme::gain);
  // The remark is optional: a language that leaves this text empty gets no blank line.
  if (const std::string& remark = kit.text("missionDescription01"); !remark.empty()) clear.note(remark);
  tutorial.missionClearReward = &clear.amount("icons/diamond");
  clear.buttons({confirm("MissionClearReward", kit.text("missionReward"), calls(&Tutorial::MissionClearReward))});
  tutorial.missionClearButton = clear.hideOnClose().screen();
}

}  // namespace

void buildMissions(Kit& kit) {
  buildChain(kit, *Tutorial::instance, *UIManager::instance);
  buildHunt(kit, *Tutorial::instance, *UIManager::instance);
}

// Builds two pointers under one full-size mark, a tapping hand and an arrow. Each starts hidden,
// as does the mark, and GuideMark gets both to choose from.
void buildGuidePointer(Kit& kit) {
  Tutorial& tutorial = *Tutorial::instance;
  const Box mark = kit.layers.messages.stack().named("GuideMark").fill().hidden();
  // A tiny box that serves as the point aimed at. Its pictures are pinned round its centre, so
  // moving the box moves them together.
  const Box tip = mark.stack().size(2, 2).hidden();
  Image& ripple = tip.icon("ui/ring", 128);
  ripple.color = theme::trim;
  animate(ripple.pin(at::centre), "GuideRipple");
  // Set down by 66, the hand of 140 has its top edge 70 above its centre, thus 4 above the point,
  // and its body hangs below the target.
  animate(tip.icon("icons/hand", 140).pin(at::centre, {12, 66}), "GuideTap");
  // Gold, and nudging on along its way, so that it reads as "go there" rather than "press this".
  const Box arrow = mark.stack().size(2, 2).hidden();
  Image& head = arrow.icon("icons/arrow_right", 150);
  head.color = theme::trim;
  animate(head.pin(at::centre), "GuideArrow");
  GuideMark& guide = mark.object()->add<GuideMark>();
  guide.hand = &tip.widget();
  guide.arrow = &arrow.widget();
  tutorial.guideMark = mark.object();

  // The cancel button lives in the left dock and not under the mark, so it is shown and hidden on
  // its own.
  const Box holder = kit.docks.left.stack().hidden();
  const Box cancel = *holder.iconButton("GuideImageOff", "icons/hand", calls(&Tutorial::GuideImageOff)).button;
  cancel.icon("icons/close", 44).pin(at::bottomRight, {-4, -12});
  // GuideMark gets the button itself, while the tutorial gets the holder that hides it.
  guide.cancelButton = cancel.object();
  tutorial.tutoguideCancle = holder.object();
}

}  // namespace vigil
