/*
 * Adds one fixed step per tick, unscaled by elapsed time.
 */
#include "game/core/pools/one_direction.h"

namespace vigil {

Routine OneDirection::FixedUpdateCo() {
  for (;;) {
    co_await nextTick();
    setPosition(position() + direction * speed);
  }
}

}  // namespace vigil
