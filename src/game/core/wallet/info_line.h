// The two ways to answer the player on the info line.
#pragma once

#include "game/core/wallet/cost_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {

// By a name of `info`.
inline void tellInfo(int message) { CostManager::instance->TextInfoScreen(texts().textInfo[message]); }
// By a name of `costInfo`.
inline void tellCostInfo(int message) { CostManager::instance->TextInfoScreen(texts().NotEnoughCostInfo[message]); }

}  // namespace vigil
