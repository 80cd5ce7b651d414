/*
 * Builds the two pop-ups for changing the language, a choice and a confirmation, and stores their
 * screens in `UIManager`. A choice passes its code to `TranslationManager`; the restart is called
 * only by the agreeing button of the second pop-up.
 */
#include "game/core/ui/ui_manager.h"
#include "game/texts/translation_manager.h"
#include "scenes/core/core_screens.h"
#include "scenes/core/language_names.h"

namespace vigil {
namespace {

Object* buildChoice(Kit& kit) {
  const Panel choice = kit.popup("L_SelectScreen", 720).hideOnClose();
  choice.heading(kit.text("optionLanguage"));
  for (int code = 0; code < std::ssize(kLanguageNames); ++code) {
    // The tone is decided once, while building: with `curTrans` at 1, the second button is gold.
    // Each pass makes a row with a single button, so the languages stand below one another.
    choice.buttons({{code == texts().curTrans ? Tone::Gold : Tone::Plain, Kit::call("ReStartTranNum", code),
                     kLanguageNames[code], [code] { TranslationManager::instance->ReStartTranNum(code); }}});
  }
  return choice.screen();
}

Object* buildConfirmation(Kit& kit) {
  const Panel check = kit.popup("L_SelectReCheckScreen");
  check.icon("icons/language", 160);
  check.paragraph(kit.text("L_SelectDescription01"), 42);
  check.buttons(
      {plain("CloseScreen", kit.text("L_SelecCancle"), [screen = check.screen()] { screen->setActive(false); }),
       confirm("ReStartGame", kit.text("L_SelecAgree"), [] { TranslationManager::instance->ReStartGame(); })});
  return check.screen();
}

}  // namespace

void buildLanguagePopups(Kit& kit) {
  UIManager::instance->L_SelectScreen = buildChoice(kit);
  UIManager::instance->L_SelectReCheckScreen = buildConfirmation(kit);
}

}  // namespace vigil
