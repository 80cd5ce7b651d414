// What deriving a fighter's stats again does to its hit points.
#pragma once

namespace vigil {

// Refill: what was bought for the fighter, or its coming onto the field, fills them to the new maximum. Keep: a change
// of the figures alone leaves what it has left, within the new maximum, so that a press that buys nothing heals no one.
enum class Health { Refill, Keep };

}  // namespace vigil
