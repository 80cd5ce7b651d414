#include <algorithm>

#include "engine/widgets/scroll.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/ui/ui_manager.h"
#include "scenes/core/core_screens.h"

namespace vigil {
namespace {

// Room for the rows that every player has and the cloud's note on one line; the panel grows to the note's length.
constexpr float kOptionsHeight = 1048;
// Beyond this the list scrolls to the cloud's card, as it does when the settings add rows: a taller panel would leave
// the messages no room below it.
constexpr float kTallestOptions = 1180;
constexpr float kBelowTheCloud = 4;

class OpensAtTheTop : public Component {
 public:
  void onEnable() override { object().get<Scroll>()->setVerticalNormalizedPosition(1); }
};

// The list ends below the cloud's card, whole with its note in the player's language, be a server set or not: the
// sign-in form lies out of sight below it.
class EndsBelowTheCloud : public Component {
 public:
  EndsBelowTheCloud(Widget& list, Widget& rows) : list_(list), rows_(rows) {}

  void onEnable() override {
    const Object* cloud = rows_.object().find("CloudRows");
    if (!cloud || cloud->children().empty()) return;
    Widget& card = *cloud->children().front()->get<Widget>();
    Widget& panel = *object().get<Widget>();
    const float wanted = card.canvasRect().bottom() - rows_.canvasRect().y + kBelowTheCloud;
    const float height = panel.canvasRect().h + wanted - list_.canvasRect().h;
    panel.height(std::clamp(height, kOptionsHeight, kTallestOptions));
  }

 private:
  Widget& list_;
  Widget& rows_;
};

// Returns the button's caption.
Label* optionRow(Box rows, std::string_view icon, const std::string& title, Choice choice) {
  const Box row = rows.card();
  row.icon(icon, 84);
  row.line(title);
  const Control control = row.button(std::move(choice));
  control.button->size(270, 100);
  return control.label;
}

void addSwitches(Kit& kit, Box rows) {
  SoundManager& sound = *SoundManager::instance;
  sound.SoundOnOff = optionRow(rows, "icons/sound", kit.text("optionSound"), plain("SoundMute", {}, [&sound] {
                                 sound.SoundMute();
                                 sound.UIButtonSound();
                               }));
  sound.bgmSoundOnOff =
      optionRow(rows, "icons/music", kit.text("optionMusic"), plain("BGMMute", {}, [&sound] { sound.BGMMute(); }));
  optionRow(rows, "icons/language", kit.text("optionLanguage"),
            plain("L_SelectScreenOpen", kit.text("languageName"), [] { UIManager::instance->L_SelectScreenOpen(); }));
}

void addLinks(Kit& kit, Box rows) {
  UIManager& ui = *UIManager::instance;
  const Settings& settings = kit.device().settings;
  const std::string& open = kit.text("optionOpen");
  if (!settings.socialPage.empty()) {
    optionRow(rows, "icons/link", kit.text("optionSocial"), plain("FBGo", open, [&ui] { ui.FBGo(); }));
  }
  if (!settings.supportMail.empty()) {
    optionRow(rows, "icons/mail", kit.text("optionSupport"),
              plain("ReviewMailScreenOpen", open, [&ui] { ui.ReviewMailScreenOpen(); }));
  }
  if (settings.developer) {
    optionRow(rows, "icons/developer", kit.text("developerTitle"),
              plain("DeveloperPanelOpen", open, [panel = buildDeveloperPanel(kit)] { panel->setActive(true); }));
  }
}

}  // namespace

void buildOptions(Kit& kit) {
  UIManager& ui = *UIManager::instance;
  const Panel options = kit.popup("OptionScreen", theme::popupWidth, kOptionsHeight).closesAll();
  ui.appVerText = &options.header(kit.text("optionTitle")).label({}, theme::smallText).colored(theme::quiet);
  const List list = options.list();
  list.scroll->object().add<OpensAtTheTop>();
  const Box rows = list.content;
  addSwitches(kit, rows);
  addLinks(kit, rows);
  rows.column(12).named("CloudRows");
  options.object()->add<EndsBelowTheCloud>(*list.scroll, rows.widget());
  options.buttons(
      {plain("ShowAccount", kit.text("accountTitle"), [list] { list.scroll->setVerticalNormalizedPosition(0); }),
       danger("ExitScreenOpen", kit.text("optionExit"), [&ui] { ui.ExitScreenOpen(); })});
  ui.OptionScreen = options.screen();
}

void buildExitPopup(Kit& kit) {
  UIManager& ui = *UIManager::instance;
  const Panel exit = kit.popup("ExitScreen").closesAll();
  exit.icon("icons/exit", 160);
  exit.paragraph(kit.text("exitDescription"), 42);
  if (!kit.device().settings.cindermawPage.empty()) {
    exit.buttons({quiet("CindermawGo", kit.text("exitDescription01"), [&ui] { ui.CindermawGo(); })});
  }
  exit.buttons({plain("ExitScreenClose", kit.text("exitCancle"), [&ui] { ui.ExitScreenClose(); }),
                danger("QuitGame", kit.text("exit"), [&ui] { ui.QuitGame(); })});
  ui.ExitScreen = exit.screen();
}

}  // namespace vigil
