/*
 * Sells a member a chance at a higher tier. offer() must run first, as it sets the member and the
 * percentage that UnitGradeUp01() rolls against. The price is paid before the roll, so a failed
 * try costs the same.
 */
#include "game/collection/panel/unit_grade_up.h"

#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/collection/unit_formulas.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/diamond_prices.h"
#include "game/core/wallet/info_line.h"

namespace vigil {

void UnitGradeUp::offer(UpgradeData& member) {
  upgradeData = &member;
  persent = tierUpPercent(member.ranGrade);
  unitGradeText->setText(fmt::format("{}{}%", texts().upgradeGradeScript02, persent));
  gradeUpThisButton->interactable = true;
}

void UnitGradeUp::UnitGradeUp01() {
  // Keeps a second press from paying twice; offer() enables the button again.
  gradeUpThisButton->interactable = false;
  UIManager::instance->UnitGradeUpScreenClose();
  if (!upgradeData) return;
  if (!canAffordDiamonds(kTierUpPrice)) return;
  CostManager::instance->SubToDia(kTierUpPrice);
  // With persent at 30, draws from 0 to 29 succeed and 30 or more fail.
  if (random().range(0, 100) >= persent) return tellInfo(info::kTierUpgradeFailed);
  upgradeData->UnitGradeText();
  UIManager::instance->UnitGradeUpSuccess();
}

}  // namespace vigil
