/*
 * Puts the save, the info line and the diamond wallet behind a few short calls, so that reading a
 * count also bounds it and paying also checks the balance.
 */
#include "game/meta/common.h"

#include "game/core/save/write_json.h"
#include "game/core/wallet/cost_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {

int loadCount(const std::string& key, int most) { return std::clamp(WriteJson::instance->GetInt(key), 0, most); }

void saveValue(const std::string& key, int value) { WriteJson::instance->SetInt(key, value); }

void tell(int element) { CostManager::instance->TextInfoScreen(texts().textInfo[element]); }

bool canAffordDiamonds(int price) {
  if (CostManager::instance->diacost >= price) return true;
  tell(info::kNotEnoughDiamonds);
  return false;
}

bool payDiamonds(int price) {
  // The check has already told the player, and a refused payment leaves the balance as it was.
  if (!canAffordDiamonds(price)) return false;
  CostManager::instance->SubToDia(price);
  return true;
}

}  // namespace vigil
