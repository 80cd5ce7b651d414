// What the main display shows away from home, the buttons that lead on from there, and the loading cover.
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/translation_manager.h"
#include "scenes/stages/stage_widgets.h"
#include "scenes/stages/stages_screens.h"

namespace vigil {
namespace {

// The rules show and hide the clock's label; its plate follows.
class ShowsPlate : public Component {
 public:
  // Keeps a reference, so the plate must live at least as long as the label that carries this
  // component.
  explicit ShowsPlate(Object& plate) : plate_(plate) {}

  void onEnable() override { plate_.setActive(true); }
  void onDisable() override { plate_.setActive(false); }

 private:
  Object& plate_;
};

// The line starts inactive and stays unseen until something activates it through the returned
// pointer, which does not own the label.
Label* hiddenLine(Box parent, float size, Color color, std::string text = {}) {
  Label& label = parent.label(std::move(text), size).colored(color).outlined();
  label.setActive(false);
  return &label;
}

Label* addClock(Box status) {
  const Box holder = status.stack();
  const Box plate = holder.plate().size(330, 104).justify(0).hidden();
  plate.icon("icons/clock", 64);
  Label* clock = hiddenLine(holder, 60, kWhite);
  // The component sits on the label's own object, since it is the label's activation that the
  // plate has to follow. Both start hidden, so they agree before the first change.
  clock->align(at::centre, {38, 0}).object().add<ShowsPlate>(*plate.object());
  return clock;
}

void addLoadingCover(Kit& kit, StageManager& travel) {
  const Box cover = kit.cover("LoadingScreen");
  cover.object()->setParent(kit.layers.loading.object());
  Image& picture = cover.icon({});
  picture.covers = true;
  picture.fill();
  cover.label(kit.text("travelling"), theme::headingText).outlined().align(at::bottom, {0, -140});
  // These are appended without clearing the list, so building the display twice would list each
  // picture twice.
  for (const std::string& name : kit.assets().drawings("pictures/loading_"))
    travel.loadingImg.push_back(&kit.sprite(name));
  travel.loadingImgSpot = &picture;
  travel.blackScreen = cover.object();
}

}  // namespace

void buildTravelDisplay(Kit& kit) {
  // Both managers must exist before this runs, as their instances are dereferenced here and then
  // filled with pointers to the widgets.
  StageManager& travel = *StageManager::instance;
  BossLevelManager& hud = *BossLevelManager::instance;
  const Box status = kit.docks.status;
  hud.curBossLevelSecText = addClock(status);
  travel.enemyCountText = hiddenLine(status, 44, theme::heading);
  hud.curTicketCountText = hiddenLine(status, theme::smallText, kWhite);
  hud.repeatStageText = hiddenLine(status, theme::smallText, theme::gain, texts().textInfo[info::kRepeatingStage]);

  // The capture refers to the manager itself and not to the local name, so a press still works
  // after this function has returned.
  travel.homeButton = kit.docks.left.iconButton("HomeTown", "icons/home", [&travel] { travel.HomeTown(); }).button;
  // This caption starts without text and is kept so that it can be written later; the next
  // button's is set here.
  travel.homeButtonText = &addCaption(*travel.homeButton, {});
  travel.homeButton->setActive(false);
  travel.nextStageButton =
      kit.docks.left.iconButton("AutoNextStage", "icons/arrow_right", [&travel] { travel.AutoNextStage(); }).button;
  addCaption(*travel.nextStageButton, kit.text("nextStage"));
  travel.nextStageButton->setActive(false);
  addLoadingCover(kit, travel);
}

}  // namespace vigil
