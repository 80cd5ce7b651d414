/*
 * Feeds the detail panel of a member from its card. AbilityReceiveButton() opens the panel and
 * fills in the aura's lines, while UpdateAB() splits attack and HP into their sources. The numbers
 * come from the card's last showFigures(), except the gem shares, which are worked out anew so
 * that gems not yet confirmed count as well.
 */
#include <fmt/format.h>

#include "engine/widgets/label.h"
#include "game/collection/gems/jewel_class.h"
#include "game/collection/panel/ability_receive.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/collection/unit_formulas.h"
#include "game/combat/skills/aura_manager.h"
#include "game/core/saturating.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/stages/modes/defence_manager.h"
#include "game/texts/placeholder.h"

namespace vigil {
namespace {

AbilityReceive& memberPanel() { return *UIManager::instance->UnitAbilityScreen->get<AbilityReceive>(); }

// The order is base, Extra Stats, skills, gems, aura, each bonus in its own colour, as in 100 + 5
// + 20 + 12 + 30. The gem share is a float and is brought to an integer first.
std::string inShares(int base, int extraStats, int skills, float gems, int aura) {
  return fmt::format(
      "{}<color=#FFFFB4FF> + {}</color><color=#7AD8FFFF> + {}</color><color=#D4FFF1FF> + {}</color>"
      "<color=#F8D65CFF> + {}</color>",
      base, extraStats, skills, saturate(gems), aura);
}

}  // namespace

void UpgradeData::AbilityReceiveButton() {
  AbilityReceive& panel = memberPanel();
  panel.showMember(*this);
  panel.AuraText->setText(describeAura());
  panel.AuraText->setActive(auraOn);
}

void UpgradeData::UpdateAB() const {
  const AbilityReceive& panel = memberPanel();
  // The stored jewelAtt counts confirmed gems alone, so it cannot serve as a preview here.
  panel.attText->setText(inShares(curAtt, attPlus, satAdd(plusActiveSkillATT, plusPassiveSkillATT),
                                  gemShare(curjewelAtt, gemGrades(gem::kAttack, true)), auraAddATT));
  panel.hpText->setText(inShares(curHp, hpPlus, satAdd(plusActiveSkillHP, plusPassiveSkillHP),
                                 gemShare(curjewelHp, gemGrades(gem::kHp, true)), auraAddHP));
}

std::string UpgradeData::describeAura() const {
  if (!auraOn) return {};
  std::string text = fmt::format("<color=#F8D65CFF>{}</color>", texts().textInfo[info::kDragonAura]);
  using enum AuraManager::Entry;
  // Effects with a value of zero get no line. Values are fractions, so 0.15 is written as 15%, and
  // seven significant digits keep float noise out of the text.
  for (const auto entry : {kAllyHp, kAllyAttack, kAllyMoveSpeed, kAllyAttackSpeed, kAllyRecovery}) {
    const auto& aura = AuraManager::instance->auraSkills[entry];
    if (aura.AuraskillValue != 0) {
      text += '\n' + besideLabel(aura.AuraSkillName, fmt::format("{:.7g}%", aura.AuraskillValue * 100));
    }
  }
  return text;
}

void UpgradeData::RemoveButton() const {
  if (DefenceManager::instance->holdPosOnOff) return tellInfo(info::kUnavailableDuringPlacement);
  memberPanel().CloseButton();
}

}  // namespace vigil
