// The stage list, the question before a stage and the screens after it.
#include "engine/widgets/scroll.h"
#include "game/collection/catalogue/item_database.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/translation_manager.h"
#include "scenes/stages/stage_widgets.h"
#include "scenes/stages/stages_screens.h"

namespace vigil {
namespace {

// Opens the list where the player left off.
class RevealsFrontier : public Component {
 public:
  explicit RevealsFrontier(Scroll& list) : list_(list) {}

  // Runs at each opening, so the list follows a frontier that has moved since the last time.
  void onEnable() override {
    after(0, [this] {
      const StageManager& stages = *StageManager::instance;
      // The row after stageLimit, capped at the last field stage: with a limit of 4 it reveals row
      // 5, and with the limit at kLastFieldStage it stays on that row instead of running past it.
      list_.reveal(*stages.stageslots[std::min(stages.stageLimit + 1, kLastFieldStage)].StageName);
    });
  }

 private:
  Scroll& list_;
};

// Builds one card and returns pointers to its parts. The number, the name and the button's label
// are not filled here; whoever takes the StageData sets them through those pointers.
StageData addSlot(Kit& kit, Box list, const StageManager::StageClass& row) {
  const Box card = list.card().height(152);
  Image& picture = card.iconWell("icons/home");
  // A bossId of 0 keeps the home picture; any other value is used as an index into the item
  // database, so it must be a valid one.
  if (row.bossId != 0) picture.sprite = ItemDatabase::instance->database[row.bossId].Sprite;

  StageData slot;
  const Box words = card.column(0);
  const Box number = words.row(10).justify(0);
  slot.Stage = &number.label(kit.text("stageSlot"), theme::smallText).outlined();
  slot.StageNum = &number.label({}, theme::smallText).outlined();
  slot.StageName = &words.line({}, 40).outlined();

  const Box end = card.stack().size(210, 104);
  end.icon("icons/lock");
  // Holds the row by reference, so the row must stay where it is for as long as the card can be
  // tapped.
  const auto choose = [&row] { StageManager::instance->SaveEnterCurStage(row); };
  const Control enter = end.button(confirm(Kit::call("SaveEnterCurStage", row.stageNum), {}, choose));
  enter.button->fill();
  slot.thisButton = enter.button;
  slot.StageEnter = enter.label;
  // The button fills the same stack as the lock, so hiding this object leaves the lock alone in
  // sight.
  slot.activeEff = &enter.button->object();
  return slot;
}

void addEnterQuestion(Kit& kit, StageManager& stages, UIManager& ui) {
  const Panel panel = kit.popup("EnterStageScreen");
  stages.chosenStageText = &panel.heading();
  panel.paragraph(kit.text("stageLevelReDescription01"));
  addBalance(panel, "icons/ticket_time", CostManager::instance->timeAttTicket);
  const Box repeat = panel.well();
  const Control check =
      repeat.checkBox("CheckAutoStage", kit.text("stageLevelReDescription03"), [&stages] { stages.CheckAutoStage(); });
  // The tap only calls CheckAutoStage(); the tick itself is handed over here, so that the manager
  // can show or hide it.
  stages.CheckStageImage = &check.icon->object();
  repeat.note(kit.text("stageLevelReDescription02"));
  panel.buttons({plain("TimeAttREScreenClose", kit.text("stageLevelReCancle"), [&ui] { ui.TimeAttREScreenClose(); }),
                 confirm("EnterCurStage", kit.text("stageLevelReEnter"), [&stages] { stages.EnterCurStage(); })});
  ui.timeAttREScreen = panel.screen();
}

// It has no cross: claiming the reward is what closes it.
void addClearScreen(Kit& kit, StageManager& stages, UIManager& ui) {
  const Panel panel = kit.popup("StageClearScreen", theme::questionWidth);
  panel.heading(kit.text("stageClear"));
  stages.timeAttStageText = &panel.paragraph({}, 42);
  panel.note(kit.text("stageLevelClearDescription04"));
  stages.timeAttRewardText = &addPrize(panel, "icons/mithril");
  const Choice claim =
      confirm("TimeAttReward", kit.text("stageLevelClearEnter04"), [&stages] { stages.TimeAttReward(); });
  // The buttons come back in the order of the choices, so index 0 is the claim.
  stages.timeAttRewardButton = panel.buttons({claim})[0].button;
  ui.timeAttClearScreen = panel.screen();
}

void addCountdown(Kit& kit, StageManager& stages, UIManager& ui) {
  const Panel panel = kit.popup("NextStageScreen", theme::questionWidth);
  panel.heading(kit.text("stageLevelClearDescription01"));
  stages.autoNextNote = &panel.paragraph(kit.text("stageLevelClearDescription02"));
  // Starts empty; the manager writes the seconds into it through AutoSec.
  stages.AutoSec = &addPrize(panel, "icons/clock");
  panel.note(kit.text("stageLevelClearDescription03"));
  panel.buttons(
      {plain("AutoNextStageCancle", kit.text("stageLevelClearEnter"), [&stages] { stages.AutoNextStageCancle(); })});
  ui.StageBossClearScreen = panel.screen();
}

}  // namespace

// Makes the frame of the list but no rows: it leaves a function in stages.stage that adds one card
// for each row it is called with.
void buildStageList(Kit& kit) {
  StageManager& stages = *StageManager::instance;
  const Panel panel = kit.popup("StageScreen", theme::widePopupWidth, theme::listPopupHeight);
  addBalance(panel.header(texts().portalNameText), "icons/ticket_time", CostManager::instance->timeAttTicket);
  const Box grades = panel.well().padding(12, 10).asRow();
  grades.iconButton(
      "StageGradeDown", "icons/arrow_left", [&stages] { stages.StageGradeDown(); }, 100);
  stages.stageGradeText = &grades.heading().outlined();
  grades.iconButton(
      "StageGradeUp", "icons/arrow_right", [&stages] { stages.StageGradeUp(); }, 100);
  const List list = panel.list();
  // The list is copied into the function but the kit is held by reference, so the kit must still
  // exist whenever a row is added.
  stages.stage = [&kit, list](const StageManager::StageClass& row) { return addSlot(kit, list.content, row); };
  UIManager::instance->StageScreen = panel.closesAll().screen();
  // Sits on the screen's own object, so that showing the screen is what enables it and scrolls the
  // list.
  panel.screen()->add<RevealsFrontier>(*list.scroll);
}

void buildStagePopups(Kit& kit) {
  // The three share one signature, which lets them run from one list. Each gets both managers by
  // reference and keeps them in its buttons' actions, so the managers must exist by now and
  // outlive the pop-ups.
  for (const auto add : {addEnterQuestion, addClearScreen, addCountdown}) {
    add(kit, *StageManager::instance, *UIManager::instance);
  }
}

}  // namespace vigil
