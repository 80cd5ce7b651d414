// The guided start's screen, its frame and touch hints, and the mission log.
#include "engine/graphics/visual.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "scenes/meta/meta_screens.h"

namespace vigil {

void buildMissionLog(Kit& kit) {
  TutorialManager& tutorial = *TutorialManager::instance;
  // The log, its button, the guide frame and the opening screen all advance the tutorial through
  // this one action.
  const Button::Action advance = calls(&TutorialManager::TutoEnter);

  const Box log = kit.layers.covers.plate().named("MissionLogScreen").asColumn(8).width(theme::widePopupWidth).hidden();
  // Lifted clear of the tab bar: 176 + 150 = 326 above the bottom edge.
  log.padding(40, 28).align(at::bottom, {0, -theme::tabBarHeight - 150});
  tutorial.missionTitle = &log.line().colored(theme::heading);
  tutorial.missionScript = &log.paragraph().textAt(at::left);
  tutorial.tutoEnter = &log.icon("ui/next", 48).align(at::right).object();
  log.touchArea("TutoEnter", advance);
  // Hidden by itself, apart from the log, so that the manager can offer it when a mission calls
  // for agreement.
  tutorial.missionAgree =
      Box(*log.button(confirm("TutoEnter", kit.text("missonAgree"), advance)).button).hidden().object();
  tutorial.missionLogScreen = log.object();

  // The size is only a start; the manager gets the widget itself and so can move and resize it.
  const Box frame = kit.layers.covers.surface("ui/frame", theme::trim).named("GuideFrame").size(200, 160).hidden();
  frame.touchArea("TutoEnter", advance);
  animate(frame, "Beckon");
  tutorial.guideScreen = &frame.widget();
  tutorial.portalPos = {135, 390};
  tutorial.stagePos = {775, 665};
  tutorial.homePos = {0, 370};

  const Box start = kit.cover("GameStartScreen");
  const Box page = start.column(48).width(theme::popupWidth);
  tutorial.gameStartScript = &page.paragraph({}, theme::headingText);
  page.note(kit.text("storyContinue"));
  start.touchArea("TutoEnter", advance);
  tutorial.gameStartScreen = start.object();

  // Each call adds a new hint to the scene, in the world and not in the interface layers. The
  // closure refers to `kit`, which must therefore live as long as the manager may call it.
  tutorial.guideTouch = [&kit]() -> Object& {
    Object& hint = kit.scene().add("GuideTouch");
    hint.add<SpriteRenderer>(kit.sprite("icons/hand"), Layer::Effects);
    return hint;
  };
}

}  // namespace vigil
