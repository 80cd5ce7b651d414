// What graves, chests and coins give, each with its effect at the place it came from.
#pragma once

#include "engine/core/object.h"

namespace vigil::loot {

// 1 to 99.
int draw(Random& random);

void dropGem(Object& source);
void dropMeat(Object& source);
// Makes a draw of its own, which a skill improves. Returns whether stones dropped.
bool tryStones(Object& source);
// Pays a coin's gold with the multipliers, and shows the amount at `shownAt`.
void payCoin(int gold, Vec2 shownAt);

}  // namespace vigil::loot
