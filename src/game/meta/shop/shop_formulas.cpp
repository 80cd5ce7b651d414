/*
 * Gathers the hero's level, the night and the rebirth count; the three ints fill Standing by
 * position, so their order must match its fields.
 */
#include "game/meta/shop/shop_formulas.h"

#include "game/growth/hero/main_manager.h"
#include "game/stages/modes/defence_manager.h"

namespace vigil {

Standing currentStanding() {
  return {MainManager::instance->playerLevel, DefenceManager::instance->dfLevel, MainManager::instance->rebirth};
}

}  // namespace vigil
