/*
 * Builds three question pop-ups with one shared frame, an icon above a paragraph, and hands their
 * screens to the UIManager. The first only passes presses on to the manager; the other two have
 * one button each, which runs a manager method and then hides its own pop-up.
 */
#include "game/core/ui/ui_manager.h"
#include "scenes/core/core_screens.h"

namespace vigil {
namespace {

Panel question(Kit& kit, const char* name, const char* icon, const char* label) {
  const Panel panel = kit.popup(name).hideOnClose();
  panel.icon(icon, 160);
  panel.paragraph(kit.text(label));
  return panel;
}

// The one button of a pop-up that leads out of the game, and closes it.
void addLink(Panel panel, const char* name, const std::string& text, void (UIManager::*follow)()) {
  // The screen pointer is copied into the action, since `panel` is gone by the time of a press.
  panel.buttons({confirm(name, text, [follow, screen = panel.screen()] {
    (UIManager::instance->*follow)();
    screen->setActive(false);
  })});
}

}  // namespace

void buildReviewPopups(Kit& kit) {
  UIManager& ui = *UIManager::instance;
  const Panel opinion = question(kit, "reviewScreen", "icons/heart", "reviewQuestion");
  // Without a support mail only the confirm button is left; the mail pop-up is still built, so its
  // screen pointer is set either way.
  if (!kit.device().settings.supportMail.empty()) {
    opinion.buttons({plain("ReviewMailScreenOpen", kit.text("optionSupport"), [&ui] { ui.ReviewMailScreenOpen(); })});
  }
  opinion.buttons({confirm("ReviewStoreScreenOpen", kit.text("ReviewAgree"), [&ui] { ui.ReviewStoreScreenOpen(); })});
  ui.reviewScreen = opinion.screen();

  const Panel store = question(kit, "reviewStoreScreen", "icons/review", "ReviewDescription01");
  addLink(store, "ReviewGo", kit.text("ReviewAgree"), &UIManager::ReviewGo);
  ui.reviewStoreScreen = store.screen();

  const Panel mail = question(kit, "reviewMailScreen", "icons/mail", "reviewMailQuestion");
  addLink(mail, "OnClickMailEvent", kit.text("reviewMailWrite"), &UIManager::OnClickMailEvent);
  ui.reviewMailScreen = mail.screen();
}

}  // namespace vigil
