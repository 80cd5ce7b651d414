// The chain of missions, and the pointer that leads through each.
#include <fmt/format.h>

#include <map>
#include <ranges>

#include "engine/core/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/screen.h"
#include "game/collection/bag/inventory.h"
#include "game/core/saturating.h"
#include "game/core/save/saved_counts.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/diamond_prices.h"
#include "game/growth/equipment/item_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/tutorial/guide_mark.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/texts/translation_manager.h"
#include "platform/assets.h"

namespace vigil {
namespace {

constexpr float kDetailHintTime = 5;
// Seconds between two looks at whether a refused step has opened.
constexpr float kOpeningCheck = 0.5f;
// What closes the screens that may lie over the control that the pointer leads to.
constexpr std::array<const char*, 4> kClosers{"TierUpClose", "CloseScreen", "AllScreenClose", "BagScreenClose"};

using Refusal = bool (*)();

// The refusals that a step of the table may name.
Refusal refusalNamed(const Data& name) {
  // Built on the first call and kept. The lambdas capture nothing, so they convert to plain
  // function pointers, and they ask the managers at the moment of the call.
  static const std::map<std::string, Refusal, std::less<>> kRefusals{
      {"bossLevelNeeded", [] { return ItemManager::instance->nextWeaponNeedsBossLevel(); }},
      {"fewerThanThreeOfATier", [] { return !Inventory::instance->hasEnoughOfATier(); }},
  };
  const auto found = kRefusals.find(name.asString());
  // The names are checked while the table is read in onCreate(), not when the pointer reaches the
  // step.
  if (found == kRefusals.end()) name.fail("names no refusal that the guide knows");
  return found->second;
}

// A step is either a bare control name or an object with a name. `opener` is read only together
// with `refusedWhile`, since it has no use without a refusal.
TutorialManager::GuideStep readStep(const Data& step) {
  if (step.isString()) return {step.asString()};
  TutorialManager::GuideStep read{step["name"].asString(), step.stringOr("unlessSaved", "")};
  if (step.has("refusedWhile")) {
    read.refused = refusalNamed(step["refusedWhile"]);
    for (const Data& control : step["opener"].items()) read.opener.push_back(control.asString());
  }
  return read;
}

// The closers go last because the pointer prefers the earlier names: a covering screen is closed
// only if the wanted control cannot be pressed.
std::vector<std::string> thenClosers(std::vector<std::string> steps) {
  steps.insert(steps.end(), kClosers.begin(), kClosers.end());
  return steps;
}

}  // namespace

void TutorialManager::readChain() {
  const Data chain = assets().data("data/missions.json")["chain"];
  // Rows are taken by position, so the order in the data file must match missionEvent: row 9 has
  // to be the mission that kEquipmentBought reports.
  for (size_t event = 0; event <= missionEvent::kEquipmentEnhanced; ++event) {
    MissonClass& row = missons.emplace_back();
    // A goal of at least 1 keeps a fresh mission, whose count is 0, from being complete at once.
    row.maxCount = chain.at(event)["goal"].asInt(1, kLargestInt);
    for (const Data& control : chain.at(event)["controls"].items()) row.buttons.push_back(readStep(control));
  }
}

void TutorialManager::loadChain() {
  // The number comes first, because the limit for the saved count is the goal of the mission it
  // selects. Its own limit matters too: mission() indexes the table without a check.
  missionNum = loadCount("missionNum", int(missons.size()) - 1);
  mission().curCount = loadCount("curMissionCount", mission().maxCount);
  scene().screen().onClicked = [this](const std::string& control) { MissonGuideUpdate(control); };
  showChain();
}

void TutorialManager::showChain() {
  chainPanel.miniMissionTitle->setText(
      fmt::format("{} {} / {}", texts().missonTitleText[missionNum], mission().curCount, mission().maxCount));
  chainPanel.miniMissionScript->setText(texts().missonScriptText[missionNum]);
  MissonStartCheck();
}

void TutorialManager::MissonCountAddUpdate(int Num) {
  // Progress counts only for the current mission; reports for the others are dropped.
  if (Num != missionNum) return;
  // The count stops at the goal. With a goal of 3, the third report gives 3 / 3 and turns the
  // pointer to the reward, and a fourth only redraws the panel.
  if (!missionComplete()) {
    saveValue("curMissionCount", ++mission().curCount);
    if (missionComplete()) MissonGuide();
  }
  showChain();
}

void TutorialManager::passOverLockedMissions() {
  const MainManager& hero = *MainManager::instance;
  // With a rebirth above 1 nothing is passed over, whatever the level.
  if (hero.rebirth > 1) return;
  const auto locked = [&](size_t cover) { return hero.playerLevel < UIManager::instance->limitLevel.at(cover); };
  // With the skills locked, 5 becomes 6. With the equipment locked, 9 and 10 both go back to 0, as
  // no later mission is left to move to.
  if (missionNum == missionEvent::kSkillsRerolled && locked(kSkillsCover)) ++missionNum;
  if (missionNum >= missionEvent::kEquipmentBought && locked(kEquipmentCover)) missionNum = 0;
  saveValue("missionNum", missionNum);
  // mission() now means the mission landed on, so this saves that mission's own count.
  saveValue("curMissionCount", mission().curCount);
}

void TutorialManager::MissonStart() {
  passOverLockedMissions();
  // This is a toggle, so the same call opens and closes the panel. advanceChain() clears
  // miniMissonOn first, which makes it open for the next mission.
  chainPanel.setOpen(!chainPanel.miniMissonOn);
  mission().buttonCount = 0;
  showChain();
  UIManager::instance->AllScreenClose();
  // Comes after AllScreenClose(), since closing the screens may hide the pointer.
  MissonGuide();
}

// Paying and moving on go together: the count of the mission just paid is cleared at once, so one
// completion pays once.
void TutorialManager::MissonReward() {
  if (!missionComplete()) return;
  CostManager::instance->AddToDia(kMissionReward);
  advanceChain();
}

// Moves on whatever the current count is; if payDiamonds() returns false, the chain stays where it
// is.
void TutorialManager::MissonUpgrReset01() {
  UIManager::instance->QuestReset01ScreenOpen();
  if (payDiamonds(kSkipPrice)) advanceChain();
}

void TutorialManager::advanceChain() {
  // Cleared before missionNum changes, because mission() follows missionNum and would otherwise
  // reach the next row.
  mission().curCount = 0;
  // After the last of the eleven missions the chain starts over: (10 + 1) % 11 is 0.
  missionNum = (missionNum + 1) % int(missons.size());
  saveValue("missionNum", missionNum);
  saveValue("curMissionCount", 0);
  chainPanel.miniMissonOn = false;
  MissonStart();
}

// Works the target out anew on each call. The running watch is stopped first, so that no more than
// one waits for an opening.
void TutorialManager::MissonGuide() {
  stop(openingWatch_);
  if (!chainPanel.miniMissonOn) return hideGuide();
  const GuideStep* refusal = nullptr;
  std::vector<std::string> steps = guideSteps(refusal);
  if (steps.empty()) return hideGuide();
  guideMark->get<GuideMark>()->StartTarget(std::move(steps));
  tutoguideCancle->setActive(true);
  guiding_ = true;
  // The routine keeps a reference to the step across its waits. That holds because the rows are
  // filled in onCreate() and not added to or removed afterwards.
  if (refusal) openingWatch_ = start(awaitOpening(*refusal));
}

// A refused step replaces the whole list, even the steps gathered before it. With steps A, B and C
// where B is refused, the result is B's opener and the closers, without A or C. An empty result
// makes MissonGuide() hide the pointer.
std::vector<std::string> TutorialManager::guideSteps(const GuideStep*& refusal) {
  if (missionComplete()) return thenClosers({"MissonReward"});
  std::vector<std::string> steps;
  for (const GuideStep& step : mission().buttons | std::views::drop(nextStep())) {
    if (step.refused && step.refused()) {
      refusal = &step;
      return thenClosers(step.opener);
    }
    if (step.unlessSaved.empty() || loadCount(step.unlessSaved) == 0) steps.push_back(step.control);
  }
  return steps;
}

Routine TutorialManager::awaitOpening(const GuideStep& refusal) {
  while (refusal.refused()) co_await seconds(kOpeningCheck);
  // Forgotten before the call, or MissonGuide() would stop the very routine that it is called
  // from.
  openingWatch_ = {};
  MissonGuide();
}

// The last step stays to be taken until the mission counts, since a synthesis or an enhancement may fail.
int TutorialManager::nextStep() {
  // With three buttons, a buttonCount of 3 after the last press gives 2. The inner max keeps the
  // upper bound at 0 for a mission without buttons, where clamp would get bounds of 0 and -1.
  return std::clamp(mission().buttonCount, 0, std::max(int(mission().buttons.size()) - 1, 0));
}

// A later step may be taken early, where those before it were not needed; going back to an earlier one starts over.
void TutorialManager::MissonGuideUpdate(const std::string& control) {
  if (!guiding_) return;
  MissonClass& row = mission();
  const auto isClicked = [&](const GuideStep& step) { return isControlOfStep(control, step.control); };
  // The search begins at the current step, so a control listed twice is taken for its later place
  // once the first is passed.
  const auto step = std::find_if(row.buttons.begin() + nextStep(), row.buttons.end(), isClicked);
  if (step != row.buttons.end()) {
    // The place after the pressed step: pressing the one at index 2 stores 3, even if the pointer
    // was still at index 1.
    row.buttonCount = int(step - row.buttons.begin()) + 1;
    if (step + 1 == row.buttons.end()) start(MissonInfoScreenOpen());
  } else if (std::ranges::any_of(row.buttons, isClicked)) {
    row.buttonCount = 0;
  } else if (!missionComplete()) {
    // A click elsewhere leaves the pointer alone while the mission is under way. Once it is
    // complete, such a click falls through and the pointer is set again, to the reward.
    return;
  }
  MissonGuide();
}

Routine TutorialManager::MissonInfoScreenOpen() {
  const std::string& hint = texts().missonScriptDetailText[missionNum];
  // The hint panel is shared with the scripted first night, so one that is already up is neither
  // overwritten nor closed early.
  if (hint.empty() || missonInfoScreen->activeSelf()) co_return;
  showHint(hint);
  co_await seconds(kDetailHintTime);
  hideHint();
}

void TutorialManager::GuideImageOn() {
  mission().buttonCount = 0;
  MissonGuide();
}

// Drops the progress through the steps as well, so the next guide begins at the first.
void TutorialManager::GuideImageOff() {
  mission().buttonCount = 0;
  hideGuide();
}

void TutorialManager::hideGuide() {
  stop(openingWatch_);
  // From here MissonGuideUpdate() ignores clicks until MissonGuide() shows the pointer again.
  guiding_ = false;
  guideMark->setActive(false);
  tutoguideCancle->setActive(false);
}

}  // namespace vigil
