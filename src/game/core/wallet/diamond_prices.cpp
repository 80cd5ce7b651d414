/*
 * Tests the diamond balance before SubToDia, which would itself let it fall below zero; a price
 * equal to the balance can be paid.
 */
#include "game/core/wallet/diamond_prices.h"

#include "game/core/wallet/info_line.h"

namespace vigil {

bool canAffordDiamonds(int price) {
  if (CostManager::instance->diacost >= price) return true;
  tellInfo(info::kNotEnoughDiamonds);
  return false;
}

bool payDiamonds(int price) {
  if (!canAffordDiamonds(price)) return false;
  CostManager::instance->SubToDia(price);
  return true;
}

}  // namespace vigil
