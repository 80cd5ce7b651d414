// Asking a price in diamonds. Both say on the info line when the player has too few.
#pragma once

namespace vigil {

bool canAffordDiamonds(int price);
bool payDiamonds(int price);

}  // namespace vigil
