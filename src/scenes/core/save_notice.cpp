#include "platform/preferences.h"
#include "scenes/core/core_screens.h"

namespace vigil {
namespace {

const char* labelFor(Preferences::Problem problem) {
  switch (problem) {
    case Preferences::Problem::RestoredFromBackup: return "saveRestored";
    case Preferences::Problem::DamagedWithoutBackup: return "saveDamaged";
    case Preferences::Problem::CannotWrite: break;
  }
  return "saveCannotWrite";
}

// Tells the player of each trouble with the save, one at a time.
class SaveWatch : public Component {
 public:
  SaveWatch(Kit& kit, Object& notice, Label& text) : kit_(kit), notice_(notice), text_(text) {}

  void afterFrame() override {
    if (notice_.activeSelf()) return;
    if (const auto problem = device().preferences.takeProblem()) {
      text_.setText(kit_.text(labelFor(*problem)));
      notice_.setActive(true);
    }
  }

 private:
  Kit& kit_;
  Object& notice_;
  Label& text_;
};

}  // namespace

void buildSaveNotice(Kit& kit) {
  const Panel notice = kit.popup("SaveNotice");
  Object& screen = *notice.screen();
  notice.icon("icons/info", 140);
  notice.heading(kit.text("saveNoticeTitle"));
  Label& text = notice.paragraph();
  notice.buttons({plain("CloseSaveNotice", kit.text("saveNoticeClose"), [&screen] { screen.setActive(false); })});
  // A lost save starts the opening story, which must not hide the reason.
  screen.setParent(kit.layers.covers.object());
  kit.object().add<SaveWatch>(kit, screen, text);
}

}  // namespace vigil
