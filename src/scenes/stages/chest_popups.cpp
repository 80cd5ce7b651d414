// What an event chest offers: gold, or diamonds that a video doubles.
#include "game/core/ui/ui_manager.h"
#include "game/meta/video/ad_manager.h"
#include "game/stages/field/event_unit.h"
#include "scenes/stages/stage_widgets.h"
#include "scenes/stages/stages_screens.h"

namespace vigil {
namespace {

// Makes the part both chests share: the narrow popup, the title and the chest's picture. The
// caller adds the prize, then the buttons, to the returned panel.
Panel chestPopup(Kit& kit, const char* name, const char* title) {
  const Panel panel = kit.popup(name, theme::questionWidth);
  panel.heading(kit.text(title));
  panel.icon("icons/good_chest", 220);
  return panel;
}

}  // namespace

void buildChestPopups(Kit& kit) {
  UIManager& ui = *UIManager::instance;
  const Panel gold = chestPopup(kit, "GoldChestScreen", "eventChest01Description");
  ui.EventChestGoldText = &addPrize(gold, "icons/gold");
  gold.buttons(
      {plain("CloseUI", kit.text("eventChest01Cancle"), EventUnit::CloseUI),
       confirm("EventChestAddGold", kit.text("eventChest01ADDescription"), [&ui] { ui.EventChestAddGold(); })});
  ui.EventChestGoldScreen = gold.screen();

  const Panel diamonds = chestPopup(kit, "DiamondChestScreen", "eventChestDescription");
  ui.EventChestDiaText = &addPrize(diamonds, "icons/diamond");
  // The popup closes right after the call for the video, without looking at any outcome;
  // kDoubleChest tells the ad manager which reward the video is for.
  const auto watchVideo = [] {
    ADManager::instance->EventAD(adReward::kDoubleChest);
    EventUnit::CloseUI();
  };
  const std::vector<Control> choices = diamonds.buttons(
      {plain("EventChestReward", kit.text("eventChestCancle"), [&ui] { ui.EventChestReward(); }),
       confirm(Kit::call("EventAD", adReward::kDoubleChest), kit.text("eventChestADDescription"), watchVideo)});
  // The choices keep the order of the list above, so index 1 is the video button, and reordering
  // that list would move the icon to the other one. Sibling index 0 puts the icon before the
  // label.
  Box(*choices[1].button).icon("icons/video", 56).object().setSiblingIndex(0);
  diamonds.note(kit.text("eventChestADDescription01"));
  ui.EventChestScreen = diamonds.closable("CloseUI", EventUnit::CloseUI).screen();
}

}  // namespace vigil
