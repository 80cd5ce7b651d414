// The guided start and the two talks of the mission log, which only the developer panel opens. Their titles and lines
// are elements of tutoText.
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/tags.h"
#include "game/core/save/saved_counts.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int kGuideTitle = 1, kGiverTitle = 10, kHeroTitle = 11;
// Each pass lasts one second, so the markers are kept up for about 35 seconds.
constexpr int kGraveHintPasses = 35;
constexpr int kLastGuidedStep = 11;

void showFrame(Widget& frame, Vec2 place) { frame.align(at::topLeft, place).setActive(true); }

// Closes or frees the ways out of the stage together; the guided start holds them from step 6
// until the grave markers are done.
void holdPartyInStage(bool held) {
  StageManager::instance->homeButton->setActive(!held);
  StageManager::instance->tutoHomeClose = held;
  StageManager::instance->portalClose = held;
}

}  // namespace

void TutorialManager::StartIntro() {
  if (gameStartAlready != 0) return;
  gameStartScript->setText(texts().tutoText[0]);
  gameStartScreen->setActive(true);
  // Kept until the last guided step, where it makes gameStartAlready 2 instead of 1, so the talk
  // of FirstMission() is passed over.
  tutoReStart = true;
}

// gameStartAlready picks the script: 0 the guided start, 1 the first talk, and higher values the
// later one. Each press advances that script by one step.
void TutorialManager::TutoEnter() {
  if (gameStartAlready == 0) return guidedStartStep();
  if (gameStartAlready == 1) return FirstMission();
  MissionScript();
}

void TutorialManager::showLog(int title, int line) {
  missionTitle->setText(texts().tutoText[title]);
  missionScript->setText(texts().tutoText[line]);
  missionLogScreen->setActive(true);
}

// Runs the step in tutoCount, then counts on. Frames and the start screen are cleared first, so a
// step shows just what it needs.
void TutorialManager::guidedStartStep() {
  gameStartScreen->setActive(false);
  guideScreen->setActive(false);
  switch (tutoCount) {
    case 0:
    case 1: showLog(kGuideTitle, 2 + tutoCount); break;
    case 2:
      tutoEnter->setActive(false);
      showLog(kGuideTitle, 4);
      showFrame(*guideScreen, portalPos);
      break;
    case 3:
      UIManager::instance->StageScreenOpen();
      showLog(kGuideTitle, 5);
      showFrame(*guideScreen, stagePos);
      break;
    case 4:
      // The journey costs a ticket, which a new player has not got.
      CostManager::instance->AddTimeAtt(1);
      StageManager::instance->TotoStageGo();
      StageManager::instance->portalClose = true;
      tutoEnter->setActive(true);
      // Set by hand, with a return that passes the shared increment: step 4 leads straight to 6,
      // and 5 is not used.
      tutoCount = 6;
      return;
    case 6:
      tutoEnter->setActive(false);
      holdPartyInStage(true);
      showLog(kGuideTitle, 6);
      break;
    case 7: showLog(kGuideTitle, 7); break;
    case 8:
      start(GameStartScreenOpen());
      showLog(kGuideTitle, 8);
      break;
    // This leaves tutoCount at 10, which falls to the default case and does not count on. Presses
    // then just hide the log until GameStartScreenOpen() sets the last step.
    case 9: missionLogScreen->setActive(false); break;
    case kLastGuidedStep:
      StageManager::instance->HomeTown();
      gameStartAlready = std::exchange(tutoReStart, false) ? 2 : 1;
      saveValue("GameStartAlready", gameStartAlready);
      // The last step ends by hiding the log too.
      [[fallthrough]];
    default: return missionLogScreen->setActive(false);
  }
  ++tutoCount;
}

Routine TutorialManager::GameStartScreenOpen() {
  std::vector<Handle<Object>> guideTouchs;
  for (int pass = 0; pass < kGraveHintPasses; ++pass) {
    // Looked up again in each pass, so that the markers keep up with graves that come and go.
    for (Object* grave : scene().allWithTag(tag::kGrave)) {
      Object& hint = guideTouch();
      hint.setParent(grave);
      hint.setLocalPosition({});
      guideTouchs.emplace_back(&hint);
    }
    co_await seconds(1);
    for (Object* hint : guideTouchs) {
      // A marker is a child of its grave and may have been destroyed with it during the wait; its
      // handle is then empty.
      if (hint) hint->destroy();
    }
    guideTouchs.clear();
  }
  holdPartyInStage(false);
  showLog(kGuideTitle, 9);
  showFrame(*guideScreen, homePos);
  // Set outright, whether or not the player has pressed through step 9 by now.
  tutoCount = kLastGuidedStep;
}

void TutorialManager::FirstMission() {
  const int step = firstMissionNum++;
  if (step < 5) {
    showLog(step == 3 ? kHeroTitle : kGiverTitle, 12 + step);
    // MissionAgree() toggles the hunt panel, so it is called at one step only.
    if (step == 4) MissionAgree();
    return;
  }
  gameStartAlready = 2;
  saveValue("GameStartAlready", gameStartAlready);
  endLogTalk();
}

void TutorialManager::MissionScript() {
  const int step = firstMissionNum++;
  missionAgree->setActive(step == 1);
  if (step == 3) return endLogTalk();
  showLog(kGiverTitle, step == 0 ? 17 + random().range(0, 2) : 18 + step);
  if (step == 1) MissionAgree();
}

void TutorialManager::endLogTalk() {
  // Both talks share this counter, so it must be back at 0 before the next press starts
  // MissionScript().
  firstMissionNum = 0;
  saveValue("MissionClearNum", 1);
  missionLogScreen->setActive(false);
}

}  // namespace vigil
