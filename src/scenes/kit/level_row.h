// What the rows of the hero sheet, the equipment shop, the skills and the aura tree have in common.
#pragma once

#include "scenes/kit/box.h"

namespace vigil {

inline constexpr float kRowText = 34;

// "Lv 18". Returns the number.
Label& levelTag(Box line);
// "132 > 135": a value, and what the next level makes of it.
void valueStep(Box line, Label*& now, Label*& next, const std::string& unit = {});

}  // namespace vigil
