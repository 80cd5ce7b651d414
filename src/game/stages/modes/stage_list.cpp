// StageManager: the map table, the stage list, and the grades with their frontiers.
#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/core/saturating.h"
#include "game/core/save/realtime_database.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/stage_manager.h"
#include "game/stages/modes/unit_kind.h"
#include "game/texts/translation_manager.h"
#include "platform/assets.h"

namespace vigil {
namespace {

// One past the last field stage, so `id <= stageLimit` unlocks the whole list and no field stage
// equals it: unlockAfterClear() then has nothing left to advance.
constexpr int kAllCleared = kLastFieldStage + 1;
constexpr int kNamedGrades = 5;
constexpr int kEndlessGradeName = 7;
constexpr int kMostMonstersOfRow = 100;
constexpr float kGradeLockTime = 10;
constexpr float kCurrentMapOpacity = 0.6f;

// The home row gives just its map and returns early, so its boss and monsters keep their defaults.
// Other rows need at least one monster, which arriveAt() relies on when it draws one for the fairy
// town.
StageManager::StageClass readStage(const Data& row, int mapId) {
  StageManager::StageClass stage;
  stage.stageNum = mapId;
  stage.stageObjId = row["map"].asInt(0, StageManager::kMapCount - 1);
  if (mapId == kHomeMap) return stage;
  stage.bossId = readUnitKind(row["boss"]);
  for (const Data& monster : row["monsters"].items()) {
    stage.monsters.push_back({readUnitKind(monster.at(0)), monster.at(1).asInt(1, kMostMonstersOfRow)});
  }
  if (stage.monsters.empty()) row.fail("a stage needs monsters");
  return stage;
}

// At full brightness.
Color colorOfHue(float hue, float saturation) {
  // The usual conversion from hue to RGB, with `turn` shifting the hue for each channel. Hue 0 and
  // saturation 0.3 give k = 5, 3 and 1: red stays 255, green and blue fall to about 178.
  const auto channel = [&](float turn) {
    const float k = std::fmod(turn + hue * 6, 6.f);
    return uint8_t(255 * (1 - saturation * std::clamp(std::min(k, 4 - k), 0.f, 1.f)));
  };
  return {channel(5), channel(3), channel(1), 255};
}

}  // namespace

void StageManager::onCreate() {
  const Data table = assets().data("data/stages.json");
  if (table["stages"].size() != kFairyTownMap + 1) table["stages"].fail("there must be 32 maps");
  // A row's place in the table is its map id: the size is read before the row is appended.
  for (const Data& row : table["stages"].items()) stages.push_back(readStage(row, int(stages.size())));
  // gradeTitle() indexes this entry without a check of its own, so the table needs at least eight
  // names.
  table["gradeNames"].at(kEndlessGradeName);
  for (const Data& name : table["gradeNames"].items()) StageGradeName.push_back(texts().label(name.asString()));
  timeAttMaxSec = table["stageSeconds"].asInt(1, 3599);
  fairyTownMaxSec = table["fairyTownSeconds"].asInt(1, 3599);
}

void StageManager::onStart() {
  WriteJson& save = *WriteJson::instance;
  buildList();
  // Read before the rest: it is the upper bound of the clamp below, which must not be under 1, and
  // frontierOf() compares with it.
  stageGradeLimit = std::max(save.GetInt("StageGradeLimit"), 1);
  curstageGrade = std::clamp(save.GetInt("StageGrade"), 1, stageGradeLimit);
  stageLimit = frontierOf(curstageGrade);
  UpdateStage(stageGradeLimit);
  checkStage = save.GetInt("AutoStageCheck") != 0;
  CheckStageImage->setActive(checkStage);
  // The cloud's news of the start waits for the town, and for the loading cover to lift.
  RealtimeDatabase::instance->inTown = [this] { return curStageId == kHomeMap && !blackScreen->activeSelf(); };
}

// Slots are appended in the order of map ids from home on, which lets UpdateStage() index them by
// id. `slot` refers into the growing vector, so it must not be kept beyond its turn of the loop.
void StageManager::buildList() {
  for (int id = kHomeMap; id <= kLastFieldStage; ++id) {
    const StageData& slot = stageslots.emplace_back(stage(stages[id]));
    if (id == kHomeMap) slot.Stage->setText("HOME");
    slot.StageNum->setText(id == kHomeMap ? "" : std::to_string(id));
    slot.StageName->setText(texts().stageName[id]);
    slot.StageEnter->setText(texts().stageEnter);
  }
}

// Grades below the highest unlocked count as wholly cleared without a look at the save. With a
// limit of 3, grade 2 gives 31, and grade 3 gives its saved frontier, at least 1.
int StageManager::frontierOf(int grade) const {
  if (grade < stageGradeLimit) return kAllCleared;
  return std::clamp(WriteJson::instance->GetInt(saveKey("StageLimit", grade)), 1, kAllCleared);
}

// The second argument is ignored. The list is drawn from the member stageLimit, so callers set
// that first.
void StageManager::UpdateStage(int Grade, int /*Limit*/) {
  stageGrade = Grade;
  WriteJson::instance->SetInt("StageGrade", stageGrade);
  stageLimit = std::clamp(stageLimit, 1, kAllCleared);
  stageGradeText->setText(gradeTitle(" - "));

  Color slotColor = RarityColor(stageGrade);
  stageGradeText->color = slotColor;
  // Grades above 5 have no colour of their own. Each redraw picks a new hue, pale for the slots
  // and stronger for the title.
  if (stageGrade > kNamedGrades) {
    const float hue = random().real(0, 1);
    slotColor = colorOfHue(hue, 0.3f);
    stageGradeText->color = colorOfHue(hue, 0.7f);
  }
  for (int id = kHomeMap; id <= kLastFieldStage; ++id) {
    const StageData& slot = stageslots[id];
    const bool unlocked = id <= stageLimit, current = id == curStageId;
    slot.thisButton->interactable = unlocked && !current;
    slot.activeEff->setActive(unlocked);
    for (Label* label : {slot.Stage, slot.StageNum, slot.StageName}) {
      label->color = slotColor.withAlpha(current ? kCurrentMapOpacity : 1);
    }
  }
}

// Grade 7 with " - " becomes the endless name followed by " - 2".
std::string StageManager::gradeTitle(std::string_view separator) const {
  if (stageGrade <= kNamedGrades) return StageGradeName[stageGrade];
  return fmt::format("{}{}{}", StageGradeName[kEndlessGradeName], separator, stageGrade - kNamedGrades);
}

Color StageManager::RarityColor(int grade) {
  constexpr std::array<Color, kNamedGrades> kColors{
      {{255, 255, 255, 255}, {248, 214, 92, 255}, {200, 31, 61, 255}, {110, 97, 229, 255}, {255, 119, 66, 255}}};
  return kColors[std::clamp(grade, 1, kNamedGrades) - 1];
}

void StageManager::StageGradeUp() {
  if (gradeMayChange() && stageGrade < stageGradeLimit) selectGrade(stageGrade + 1);
}

void StageManager::StageGradeDown() {
  if (gradeMayChange() && stageGrade > 1) selectGrade(stageGrade - 1);
}

// Away from home this also tells the player why, even when the grade is already at its end, since
// both callers ask it first.
bool StageManager::gradeMayChange() const {
  if (curStageId != kHomeMap) tellInfo(info::kDifficultyOnlyInVillage);
  return curStageId == kHomeMap;
}

void StageManager::selectGrade(int grade) {
  curstageGrade = grade;
  stageLimit = frontierOf(grade);
  StageLockOn(grade, stageLimit);
  // StageLockOn() returns at once while its ten seconds run, so this call is what selects the
  // grade then.
  UpdateStage(grade);
}

void StageManager::StageLockOn(int Grade, int Limit) {
  if (stageUpLock) return;
  stageUpLock = true;
  stageLimit = Limit;
  if (stageGradeLimit < Grade) unlockGrade(Grade);
  UpdateStage(Grade);
  start(StageUpLockSec());
}

Routine StageManager::StageUpLockSec() {
  co_await seconds(kGradeLockTime);
  stageUpLock = false;
}

void StageManager::unlockGrade(int grade) {
  stageGradeLimit = grade;
  WriteJson::instance->SetInt("StageGradeLimit", stageGradeLimit);
}

// Runs after the clear's pause, or from leaveMap() if the party goes sooner; dropping the flag
// first makes one clear count once. Clearing stage 30 at grade 1 with limit 1 saves a frontier of
// 31, raises the limit to 2 and selects grade 2, whose own frontier replaces the 31.
void StageManager::unlockAfterClear() {
  unlockDue_ = false;
  if (curstageGrade != stageGrade || curStageId != stageLimit) return;
  WriteJson::instance->SetInt(saveKey("StageLimit", curstageGrade), ++stageLimit);
  if (stageLimit < kAllCleared) return;
  unlockGrade(satAdd(stageGradeLimit, 1));
  if (stageGrade < stageGradeLimit) selectGrade(stageGrade + 1);
}

// Keeps the address of the row, so it should be an element of `stages`, which is filled once in
// onCreate().
void StageManager::SaveEnterCurStage(const StageClass& stageClass) {
  curStage = &stageClass;
  chosenStageText->setText(texts().stageName[stageClass.stageNum]);
  UIManager::instance->TimeAttREScreenOpen();
}

void StageManager::EnterCurStage() {
  if (curStage) WayPoint(*curStage);
  UIManager::instance->TimeAttREScreenClose();
}

void StageManager::CheckAutoStage() {
  checkStage = !checkStage;
  CheckStageImage->setActive(checkStage);
  // With auto-repeat on, TimeAttSec() pays the reward by itself, so the button has nothing to do.
  timeAttRewardButton->interactable = !checkStage;
  WriteJson::instance->SetInt("AutoStageCheck", checkStage);
}

}  // namespace vigil
