// The chain of missions, and the pointer that leads through each.
#include <fmt/format.h>

#include <ranges>

#include "engine/core/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/screen.h"
#include "game/core/saturating.h"
#include "game/core/save/saved_counts.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/diamond_prices.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/tutorial/guide_mark.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/texts/translation_manager.h"
#include "platform/assets.h"

namespace vigil {
namespace {

constexpr float kDetailHintTime = 5;
// The reward's button, and what closes the screens that may lie over it.
constexpr std::array<const char*, 5> kWayToReward{"MissonReward", "TierUpClose", "CloseScreen", "AllScreenClose",
                                                  "BagScreenClose"};

TutorialManager::GuideStep readStep(const Data& step) {
  if (step.isString()) return {step.asString()};
  return {step["name"].asString(), step["unlessSaved"].asString()};
}

}  // namespace

void TutorialManager::readChain() {
  const Data chain = assets().data("data/missions.json")["chain"];
  for (size_t event = 0; event <= missionEvent::kEquipmentEnhanced; ++event) {
    MissonClass& row = missons.emplace_back();
    row.maxCount = chain.at(event)["goal"].asInt(1, kLargestInt);
    for (const Data& control : chain.at(event)["controls"].items()) row.buttons.push_back(readStep(control));
  }
}

void TutorialManager::loadChain() {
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
  if (Num != missionNum) return;
  if (!missionComplete()) {
    saveValue("curMissionCount", ++mission().curCount);
    if (missionComplete()) MissonGuide();
  }
  showChain();
}

void TutorialManager::passOverLockedMissions() {
  const MainManager& hero = *MainManager::instance;
  if (hero.rebirth > 1) return;
  const auto locked = [&](size_t cover) { return hero.playerLevel < UIManager::instance->limitLevel.at(cover); };
  if (missionNum == missionEvent::kSkillsRerolled && locked(kSkillsCover)) ++missionNum;
  if (missionNum >= missionEvent::kEquipmentBought && locked(kEquipmentCover)) missionNum = 0;
  saveValue("missionNum", missionNum);
  saveValue("curMissionCount", mission().curCount);
}

void TutorialManager::MissonStart() {
  passOverLockedMissions();
  chainPanel.setOpen(!chainPanel.miniMissonOn);
  mission().buttonCount = 0;
  showChain();
  UIManager::instance->AllScreenClose();
  MissonGuide();
}

void TutorialManager::MissonReward() {
  if (!missionComplete()) return;
  CostManager::instance->AddToDia(kMissionReward);
  advanceChain();
}

void TutorialManager::MissonUpgrReset01() {
  UIManager::instance->QuestReset01ScreenOpen();
  if (payDiamonds(kSkipPrice)) advanceChain();
}

void TutorialManager::advanceChain() {
  mission().curCount = 0;
  missionNum = (missionNum + 1) % int(missons.size());
  saveValue("missionNum", missionNum);
  saveValue("curMissionCount", 0);
  chainPanel.miniMissonOn = false;
  MissonStart();
}

void TutorialManager::MissonGuide() {
  if (!chainPanel.miniMissonOn) return hideGuide();
  const MissonClass& row = mission();
  std::vector<std::string> steps;
  for (const GuideStep& step : row.buttons | std::views::drop(row.buttonCount)) {
    if (step.unlessSaved.empty() || loadCount(step.unlessSaved) == 0) steps.push_back(step.control);
  }
  if (missionComplete()) steps = {kWayToReward.begin(), kWayToReward.end()};
  if (steps.empty()) return hideGuide();
  guideMark->get<GuideMark>()->StartTarget(std::move(steps));
  tutoguideCancle->setActive(true);
  guiding_ = true;
}

// A later step may be taken early, where those before it were not needed; going back to an earlier one starts over.
void TutorialManager::MissonGuideUpdate(const std::string& control) {
  if (!guiding_) return;
  MissonClass& row = mission();
  const auto isClicked = [&](const GuideStep& step) { return isControlOfStep(control, step.control); };
  const auto step = std::find_if(row.buttons.begin() + row.buttonCount, row.buttons.end(), isClicked);
  if (step != row.buttons.end()) {
    row.buttonCount = int(step - row.buttons.begin()) + 1;
    if (step + 1 == row.buttons.end()) start(MissonInfoScreenOpen());
  } else if (std::ranges::any_of(row.buttons, isClicked)) {
    row.buttonCount = 0;
  } else if (!missionComplete()) {
    return;
  }
  MissonGuide();
}

Routine TutorialManager::MissonInfoScreenOpen() {
  const std::string& hint = texts().missonScriptDetailText[missionNum];
  if (hint.empty() || missonInfoScreen->activeSelf()) co_return;
  showHint(hint);
  co_await seconds(kDetailHintTime);
  hideHint();
}

void TutorialManager::GuideImageOn() {
  mission().buttonCount = 0;
  MissonGuide();
}

void TutorialManager::GuideImageOff() {
  mission().buttonCount = 0;
  hideGuide();
}

void TutorialManager::hideGuide() {
  guiding_ = false;
  guideMark->setActive(false);
  tutoguideCancle->setActive(false);
}

}  // namespace vigil
