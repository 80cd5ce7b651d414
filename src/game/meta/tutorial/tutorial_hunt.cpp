// The hunting mission: twenty kills of one kind, then the next kind, and after the last one grade higher.
#include <fmt/format.h>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/collection/catalogue/item_database.h"
#include "game/core/saturating.h"
#include "game/core/save/saved_counts.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/diamond_prices.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

// The area where each target lives.
constexpr std::array UnitStage{1, 1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// The table has 26 entries, so missionId runs from 0 to 25.
constexpr int kTargets = int(UnitStage.size());
constexpr int kNamedGrades = 5, kOpenEndedGrade = 7;
// What MissionClearNum holds once the kills are done. advanceHunt() puts it back to 0, and the end
// of a mission log talk sets it to 1.
constexpr int kHuntComplete = 2;

// Two pairs of kinds each count for the other.
int targetOfKill(int curid) {
  // 9 and 10 trade places, as do 11 and 12: a kill of 9 counts for target 10 and not for 9, and a
  // kill of 12 counts for 11. Other kinds count for themselves.
  if (curid < 9 || curid > 12) return curid;
  return curid % 2 == 1 ? curid + 1 : curid - 1;
}

// Laps 0 to 4 take names 1 to 5. From lap 5 on, name 7 is used with a number: lap 5 ends in 1, lap
// 6 in 2.
std::string gradeName(int laps) {
  const std::vector<std::string>& names = StageManager::instance->StageGradeName;
  if (laps < kNamedGrades) return names.at(size_t(laps) + 1);
  return fmt::format("{} - {}", names.at(kOpenEndedGrade), laps - (kNamedGrades - 1));
}

}  // namespace

void TutorialManager::loadHunt() {
  missionGradeCount = loadCount("MissionGradeCount");
  // The limit keeps a saved target inside UnitStage, which is indexed by it.
  missionId = loadCount("MissionId", kTargets - 1);
  curCount = loadCount("MissioncurCount");
  showHunt();
}

void TutorialManager::showHunt() {
  // missionId counts from 0 but the database is asked by unit kind, so target 0 is item 1.
  const Item& target = *ItemDatabase::instance->FetchItemByID(missionId + 1);
  const std::string essence = target.Title + texts().miniText;
  const std::string progress = fmt::format("{} / {}", curCount, MissionCount);
  missionIcon->sprite = target.Sprite;
  missionGrade->setText(gradeName(missionGradeCount));
  missionMon->setText(essence);
  missionSlot->setText(huntComplete() ? texts().missionSlot : progress);
  huntPanel.miniMissionTitle->setText(fmt::format(" {} {}", essence, progress));
  MiniMissonInfo();
  CheckMission();
}

void TutorialManager::MiniMissonInfo() {
  huntPanel.miniMissionScript->setText(" " + texts().stageQuestName[UnitStage[size_t(missionId)]] +
                                       texts().textInfo[info::kStageLockedSuffix]);
}

void TutorialManager::CheckMission() {
  huntPanel.showState(huntComplete());
  if (huntComplete()) saveValue("MissionClearNum", kHuntComplete);
}

void TutorialManager::MissonCheck(int curid, int /*curGrade*/) {
  if (targetOfKill(curid) != missionId) return;
  // Kills go on counting past MissionCount until the hunt advances, so completion is tested with
  // >= and the sum saturates instead of overflowing.
  curCount = satAdd(curCount, 1);
  saveValue("MissioncurCount", curCount);
  showHunt();
}

void TutorialManager::MissionAgree() {
  huntPanel.setOpen(!huntPanel.miniMissonOn);
  showHunt();
}

Routine TutorialManager::MissionEnterOpen() {
  co_await seconds(0.5f);
  showHunt();
  // showHunt() has just rebuilt the title without a grade, so the grade is put in front once,
  // however often this runs.
  huntPanel.miniMissionTitle->setText(missionGrade->text() + huntPanel.miniMissionTitle->text());
}

void TutorialManager::MissionClearOpen() {
  missionClearReward->setNumber(kMissionReward);
  missionClearButton->setActive(huntComplete());
}

void TutorialManager::MissionClearReward() {
  missionClearButton->setActive(false);
  // advanceHunt() sets the count to 0, so a second call ends here and pays nothing.
  if (!huntComplete()) return;
  CostManager::instance->AddToDia(kMissionReward);
  advanceHunt();
}

void TutorialManager::MissonHuntReset() {
  UIManager::instance->QuestResetScreenOpen();
  if (payDiamonds(kSkipPrice)) advanceHunt();
}

void TutorialManager::advanceHunt() {
  curCount = 0;
  missionId = (missionId + 1) % kTargets;
  // The grade rises only when the targets wrap round: 24 goes to 25 at the same grade, 25 goes to
  // 0 one grade higher. Kills beyond the twenty are not carried over.
  if (missionId == 0) missionGradeCount = satAdd(missionGradeCount, 1);
  saveValue("MissioncurCount", 0);
  saveValue("MissionClearNum", 0);
  saveValue("MissionGradeCount", missionGradeCount);
  saveValue("MissionId", missionId);
  huntPanel.setOpen(true);
  showHunt();
}

}  // namespace vigil
