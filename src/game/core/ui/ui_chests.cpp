/*
 * Offers the event chests' gold and diamonds. Opening a chest works out the amount, stores it and
 * shows it; claiming pays the stored amount, so the player gets what the label said.
 */
#include "engine/widgets/label.h"
#include "game/core/saturating.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

constexpr int kChestGoldPerNight = 300;
constexpr int kChestGoldPerStage = 100;
constexpr int kFewestDiamonds = 3;
constexpr int kMostDiamonds = 7;

// Defence level 4 offers 4 * 300 = 1200 gold. Outside the defence, grade 2 and stage 5 offer 2 * 5
// * 100 = 1000.
int chestGold() {
  const DefenceManager& defence = *DefenceManager::instance;
  const StageManager& stages = *StageManager::instance;
  return defence.dfOnOff ? satMul(defence.dfLevel, kChestGoldPerNight)
                         : satMul(stages.curstageGrade, stages.curStageId, kChestGoldPerStage);
}

}  // namespace

void UIManager::EventChestGoldOpen() {
  goldReward = chestGold();
  EventChestGoldText->setNumber(goldReward);
  show(*EventChestGoldScreen, true);
}

void UIManager::EventChestAddGold() {
  // Taking the amount and zeroing it in one step means a second claim of the same offer adds 0.
  const int gold = std::exchange(goldReward, 0);
  CostManager::instance->AddToGold(gold);
  CostManager::instance->AddAni(gold);
  EventChestGoldClose();
}

void UIManager::EventChestOpen() {
  // The upper end is passed as 7 + 1 so that 7 itself can be drawn.
  diaReward = random().range(kFewestDiamonds, kMostDiamonds + 1);
  EventChestDiaText->setNumber(diaReward);
  show(*EventChestScreen, true);
}

void UIManager::EventChestReward() {
  CostManager::instance->AddToDia(diaReward);
  EventChestClose();
}

}  // namespace vigil
