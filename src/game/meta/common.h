// What the shops, the daily rewards and the missions all do with the save and the wallet.
#pragma once

#include <string>

#include "game/core/saturating.h"

namespace vigil {

// A saved count, brought into 0..`most` if it was damaged.
int loadCount(const std::string& key, int most = kLargestInt);
void saveValue(const std::string& key, int value);

// Shows an element of textInfo on the info line.
void tell(int element);
// Both tell the player when there are too few.
bool canAffordDiamonds(int price);
bool payDiamonds(int price);

}  // namespace vigil
