/*
 * Builds three parts of the fight's interface: the auto-play button, the summon message and the
 * wash shown over the field for the hero's death. Each builder hands its objects to a manager,
 * which drives them from then on. The managers are reached through static instance pointers
 * without a test, so they must exist first, and the death cover also needs UnitManager's hero to
 * be set.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/ui/ui_manager.h"
#include "scenes/combat/combat_screens.h"
#include "scenes/kit/kit.h"

namespace vigil {
namespace {

constexpr Vec2 kAutoButtonSize{190, 120};
constexpr float kGlowRim = 6;

}  // namespace

void buildAutoPlayButton(Kit& kit) {
  UnitManager& party = *UnitManager::instance;
  const Box place = kit.docks.actions.stack().size(kAutoButtonSize.x, kAutoButtonSize.y);
  UIManager::instance->autoButton = place.object();
  party.autoImage01 = &place.icon("ui/rounded");
  // The glow is 202 by 132 behind a button of 190 by 120, so a rim of 6 shows on each side.
  party.autoImage01->size(kAutoButtonSize.x + 2 * kGlowRim, kAutoButtonSize.y + 2 * kGlowRim).pin(at::centre);

  // The button is translucent while auto-play is off; over this it looks unlit instead.
  place.surface("ui/button_green", theme::panel).fill();
  // The handler keeps a reference to the manager, which therefore has to outlive the button.
  const Control control = place.button(confirm("AutoButton", kit.text("autoButtonText"), [&party] {
    SoundManager::instance->UIButtonSound();
    party.AutoButton();
  }));
  control.button->fill();
  party.autoImage = control.button;
  party.autoText = control.label;
  control.label->align(at::centre, {0, -4});
  party.autoSecText = &place.label("", kSmallestText).outlined();
  party.autoSecText->pin(at::bottom, {0, -10});
}

void buildSummonMessage(Kit& kit) {
  const Box panel = kit.docks.notices.pill().width(theme::popupWidth).padding(36, 16).named("SummonMessage").hidden();
  // Only the panel is hidden, so showing this one object brings its text with it.
  SummonManager::instance->summmonInfo = panel.object();
  SummonManager::instance->summmonInfoText = &panel.paragraph("", theme::smallText);
}

// It lies behind the main display, which stays readable and usable.
void buildDeathCover(Kit& kit) {
  Widget& wash =
      kit.hud().widget().add<Image>("DeathCover", Color::rgb(0x4a0d22).withAlpha(0.5f)).fill().pin(at::centre);
  wash.object().setSiblingIndex(0);
  Box(wash).hidden().icon("icons/skull", 220).align(at::centre, {0, -380});
  // The skull is a child of the wash, so switching this object shows or hides both.
  UnitManager::instance->hero->deathCover = &wash.object();
}

}  // namespace vigil
