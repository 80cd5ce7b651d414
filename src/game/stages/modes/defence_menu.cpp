// DefenceManager: the menu of hundreds and the spawn speed.
#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/night_rules.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr Color kGoldColor{255, 227, 154, 255};
constexpr Color kUnreachedColor{100, 100, 100, 230};
// The last bar stands for every night beyond the maps.
constexpr int kEndlessBar = night::kLastMap + 1;

// Each label names how many times as often the enemies come.
struct SpeedStep {
  float factor;
  const char* label;
  int message;
};
constexpr std::array kSpeedSteps{SpeedStep{1, "1x", info::kSpawnSpeedNormal},
                                 SpeedStep{0.25f, "4x", info::kSpawnSpeedFaster},
                                 SpeedStep{0.1f, "10x", info::kSpawnSpeedFastest}};

constexpr int firstNightOf(int bar) { return bar * night::kPerMap + 1; }

}  // namespace

void DefenceManager::buildMenu() {
  for (int bar = 0; bar <= kEndlessBar; ++bar) {
    const int first = firstNightOf(bar);
    const std::string last = bar == kEndlessBar ? "? ? ?" : std::to_string(firstNightOf(bar + 1) - 1);
    dfMeunList.emplace_back(dfStageMenuBar(first)).StageEnter->setText(fmt::format("{:03} - {}", first, last));
  }
  DFMenuUpdate();
}

void DefenceManager::DFMenuUpdate() {
  for (int bar = 0; bar <= kEndlessBar; ++bar) {
    const StageData& view = dfMeunList[bar];
    const bool reached = bestDfLevel >= firstNightOf(bar);
    view.curStageImg->setActive(night::firstOfHundred(bestDfLevel) == firstNightOf(bar));
    view.dfstageImg->color = reached ? kWhite : kUnreachedColor;
    view.StageEnter->color = reached ? kGoldColor : kUnreachedColor;
  }
}

// The story starts its own night. Its buttons come back a moment before it ends, and a night begun then would be taken
// for the story's, which has no way home.
void DefenceManager::EnterDFMenu() {
  if (TutorialManager::instance->introing) return;
  if (bestDfLevel <= night::kPerMap) return DfLevelStart(dfLevel);
  DFMenuUpdate();
  UIManager::instance->DFStageMenuOpen();
}

void DefenceManager::EnterDFStageButton(int level) {
  if (bestDfLevel < level) return tellCostInfo(costInfo::kNotReachedYet);
  if (night::firstOfHundred(bestDfLevel) > level && level < firstNightOf(kEndlessBar)) {
    levelRE = level;
    UIManager::instance->EnterDFStageScreenOpen();
    UIManager::instance->enterDFStageText->setText(
        fillText(texts().NotEnoughCostInfo[costInfo::kReturningToDay], level));
    return;
  }
  DfLevelStart(level);
  dfStageMenu->setActive(false);
}

void DefenceManager::EnterDFStageRe() {
  DfLevelStart(levelRE);
  dfStageMenu->setActive(false);
  UIManager::instance->EnterDFStageScreenClose();
}

void DefenceManager::SponSpeed4xButton() {
  sponSpeedCount = (sponSpeedCount + 1) % int(kSpeedSteps.size());
  sponSpeed = sponSpeedOrg * speedFactor();
  sponSpeed4xText->setText(kSpeedSteps[sponSpeedCount].label);
  tellInfo(kSpeedSteps[sponSpeedCount].message);
}

float DefenceManager::speedFactor() const { return kSpeedSteps[sponSpeedCount].factor; }

}  // namespace vigil
