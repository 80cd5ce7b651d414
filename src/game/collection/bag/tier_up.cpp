/*
 * Fills the result panel from the finished unit, setting its present figures beside those of one
 * tier lower.
 */
#include "game/collection/bag/tier_up.h"

#include "game/collection/bag/item_data.h"
#include "game/collection/catalogue/item.h"
#include "game/collection/tier_display.h"
#include "game/collection/unit_formulas.h"
#include "game/texts/translation_manager.h"

namespace vigil {

void TierUp::present(const ItemData& unit) {
  const int tier = unit.ranGrade;
  icon->sprite = unit.icon;
  nameText->setText(unit.Title);
  showTier(tier, *curTier, *nameText, *frame);
  // ranGrade is already the raised tier: a unit now at tier 3 shows the figure for 2 as the
  // previous one and that for 3 as the next.
  previousAtt->setNumber(tierUpFigure(unit.item->Att, tier - 1));
  nextAtt->setNumber(tierUpFigure(unit.item->Att, tier));
  previousHp->setNumber(tierUpFigure(unit.item->Hp, tier - 1));
  nextHp->setNumber(tierUpFigure(unit.item->Hp, tier));
  AddAbililty->setText(unit.describeExtraStats(texts().unitAB));
}

}  // namespace vigil
