// The defence's menu of hundreds, and the questions that the defence asks.
#include "game/core/ui/ui_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/night_rules.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/translation_manager.h"
#include "scenes/stages/field_setting.h"
#include "scenes/stages/stages_screens.h"

namespace vigil {
namespace {

constexpr size_t kPropsOnBar = 3;

// A map in small: its ground with a few of its props. All of it takes this image's colour as a tint. A hundred still
// ahead is tinted, and its ground takes the grey of what is unavailable: a sandy ground, dimmed, would pass for one
// that has been reached.
class MapPicture : public Image {
 public:
  void compose(const Data& map) {
    const Color groundColor = map["ground"].asColor();
    const Box ground = Box(*this).surface("ui/rounded", groundColor).fill().padding(24, 0).asRow(4).justify(1);
    parts_.emplace_back(static_cast<Image*>(&ground.widget()), groundColor);
    std::vector<std::string> props;
    for (const Data& entry : map["props"].items()) {
      const std::string name = entry["sprite"].asString();
      if (props.size() == kPropsOnBar || std::ranges::count(props, name) > 0) continue;
      props.push_back(name);
      parts_.emplace_back(&ground.icon(name, 124), kWhite);
    }
  }

  void afterFrame() override {
    for (const auto& [image, own] : parts_) image->color = own * color;
    if (color != kWhite) parts_.front().first->color = theme::unavailable;
  }

 private:
  std::vector<std::pair<Image*, Color>> parts_;
};

StageData addBar(Kit& kit, Box list, int firstNight) {
  const int map = firstNight / night::kPerMap;
  const SlotView slot = list.slot(Kit::call("EnterDFStageButton", firstNight), 160,
                                  [firstNight] { DefenceManager::instance->EnterDFStageButton(firstNight); });
  const Box bar = Box(*slot.button).width(kFill);
  MapPicture& picture = bar.widget().add<MapPicture>("Map");
  picture.fill();
  picture.compose(
      kit.assets().data("data/maps/" + (map > night::kLastMap ? "boss_arena" : defenceMapName(map)) + ".json"));

  StageData view{.thisButton = slot.button, .dfstageImg = &picture};
  const Box words = bar.pill().align(at::left, {20, 0});
  view.curStageImg = &words.icon("icons/crystal", 56).object();
  view.StageEnter = &words.label({}, 44);
  return view;
}

struct Question {
  const char* screen;
  const char* icon;
  std::string text;
  Choice yes, no;
};

Panel ask(Kit& kit, const Question& question, Label** words = nullptr) {
  const Panel panel = kit.popup(question.screen, theme::questionWidth);
  panel.iconWell(question.icon, 170);
  Label& label = panel.paragraph(question.text, 42);
  if (words) *words = &label;
  panel.buttons({question.no, question.yes});
  return panel;
}

void addQuestions(Kit& kit, DefenceManager& defence, UIManager& ui) {
  ui.enterDFStageScreen =
      ask(kit,
          {"EnterDFStageScreen",
           "icons/moon",
           {},
           confirm("EnterDFStageRe", kit.text("dfmenuAgree"), [&defence] { defence.EnterDFStageRe(); }),
           plain("EnterDFStageScreenClose", kit.text("dfmenuCancle"), [&ui] { ui.EnterDFStageScreenClose(); })},
          &ui.enterDFStageText)
          .screen();
  ui.dfRepeatScreen =
      ask(kit, {"DfRepeatScreen", "icons/repeat", kit.text("repeatDayScript"),
                confirm("DfRepeat", kit.text("repeatDayAgree"), [&defence] { defence.DfRepeat(); }),
                plain("DfRepeatScreenOpen", kit.text("repeatDayCancle"), [&ui] { ui.DfRepeatScreenOpen(); })})
          .screen();
  ui.offenseREScreen =
      ask(kit, {"OffenseScreen", "icons/good_gold", kit.text("offenseGoScript"),
                confirm("GoOffense", kit.text("offenseGoAgree"), [&defence] { defence.GoOffense(); }),
                plain("OffenseREScreenClose", kit.text("offenseGoCancle"), [&ui] { ui.OffenseREScreenClose(); })})
          .screen();
  ui.fairyTomwREScreen =
      ask(kit, {"FairyTownScreen", "icons/gem_1_6", kit.text("fairyTownGoScript"),
                confirm("GoToFairyTown", kit.text("fairyTownGoAgree"), [] { StageManager::instance->GoToFairyTown(); }),
                plain("FairyTomwREScreenClose", kit.text("fairyTownGoCancle"), [&ui] { ui.FairyTomwREScreenClose(); })})
          .screen();
}

}  // namespace

void buildDefenceMenu(Kit& kit) {
  DefenceManager& defence = *DefenceManager::instance;
  UIManager& ui = *UIManager::instance;
  const Panel menu = kit.popup("DefenceMenu", theme::widePopupWidth, theme::listPopupHeight);
  menu.header(kit.text("defenceMenu"));
  defence.dfStageMenuBar = [&kit, list = menu.list().content](int firstNight) { return addBar(kit, list, firstNight); };
  defence.dfStageMenu = menu.closable("DFStageMenuClose", [&ui] { ui.DFStageMenuClose(); }).screen();
  addQuestions(kit, defence, ui);
}

}  // namespace vigil
