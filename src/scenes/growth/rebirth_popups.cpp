/*
 * Builds the two rebirth popups and the hero's two effects. The offer lists what a rebirth costs
 * and brings, and its button calls RebirthREScreenOpen for the confirmation. Agreeing there hides
 * both popups and starts the rebirth in MainManager. The screens are stored in UIManager and the
 * effects in MainManager, so both must exist first.
 */
#include "engine/graphics/rig.h"
#include "game/core/pools/destroyself.h"
#include "game/core/ui/ui_manager.h"
#include "game/growth/hero/main_manager.h"
#include "scenes/growth/growth_screens.h"

namespace vigil {
namespace {

void buildOffer(Kit& kit) {
  UIManager& ui = *UIManager::instance;
  const Panel offer = kit.popup("rebirthScreen").hideOnClose();
  ui.rebirthScreen = offer.screen();
  offer.heading(kit.text("birthTitle"));
  offer.icon("icons/rebirth", 180);

  const Box losses = offer.well();
  // The first entry spells out std::pair so that the type of the list can be deduced; the bare
  // braces after it take the same type.
  for (const auto& [icon, label] : {std::pair{"icons/moon", "birthDescription01"},
                                    {"icons/row_0", "birthDescription02"},
                                    {"icons/roster", "birthDescription03"},
                                    {"icons/aura", "birthDescription05"}}) {
    const Box line = losses.row();
    line.icon(icon, 56);
    line.line(kit.text(label));
  }
  // The reward starts without a number; UIManager holds the label so that it can be filled in.
  ui.rebirthStoneRewardText = &offer.amount("icons/prestige").fontSize(theme::headingText).colored(theme::gain);
  offer.note(kit.text("birthDescription04"));
  offer.buttons(
      {{Tone::Gold, "RebirthREScreenOpen", kit.text("birthButtonText"), [&ui] { ui.RebirthREScreenOpen(); }}});
}

void buildConfirmation(Kit& kit) {
  UIManager& ui = *UIManager::instance;
  const Panel ask = kit.popup("rebirthREScreen", theme::questionWidth).hideOnClose();
  ui.rebirthREScreen = ask.screen();
  ask.paragraph(kit.text("birthREDescription01"));
  ask.note(kit.text("birthREDescription02"));
  // Declining makes the same call as the offer's button, and leaves the offer itself untouched
  // here.
  ask.buttons({plain("RebirthREScreenOpen", kit.text("birthRECancle"), [&ui] { ui.RebirthREScreenOpen(); }),
               confirm("RebirthLevelPlus", kit.text("birthREAgree"), [&ui] {
                 // Both popups are hidden before the rebirth runs, so neither is still active
                 // while it does its work.
                 ui.rebirthREScreen->setActive(false);
                 ui.rebirthScreen->setActive(false);
                 MainManager::instance->RebirthLevelPlus();
               })});
}

// The scene holds the object and the caller gets a plain pointer to it. Both effects bear the same
// name, so they are told apart by the pointers in MainManager and not by a search for the name.
Object* heroEffect(Kit& kit, std::string_view drawing) {
  Object& effect = kit.scene().add("HeroEffect");
  effect.add<Rig>(kit.assets().rig(drawing), Layer::Effects);
  effect.add<Destroyself>();
  // Starts inactive, so building the screens does not play the effect; whoever holds the pointer
  // activates it.
  effect.setActive(false);
  return &effect;
}

}  // namespace

void buildRebirthPopups(Kit& kit) {
  buildOffer(kit);
  buildConfirmation(kit);
  MainManager::instance->reImage = heroEffect(kit, "effects/intro");
  MainManager::instance->levelUpEffect = heroEffect(kit, "effects/level_up");
}

}  // namespace vigil
