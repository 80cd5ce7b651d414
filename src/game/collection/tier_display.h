// A unit's tier as every screen shows it: the letter, the name and the rim of the portrait, all in the tier's colour.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/collection/tiers.h"

namespace vigil {

inline void showTierLetter(Label& letter, int tier) { letter.colored(RarityColor(tier)).setText(GradeText(tier)); }

inline void showTier(int tier, Label& letter, Label& name, Image& rim) {
  showTierLetter(letter, tier);
  name.color = rim.color = letter.color;
}

}  // namespace vigil
