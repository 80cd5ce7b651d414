// Where a figure may stand on the canvas with nothing of the display over it, and how little it must move to get there.
//
//   if (const auto move = clearMove(drawn, covers.inSight, covers.interface)) {
//     drawn.x += move->x;  // now wholly in sight and off every part of the display
//     drawn.y += move->y;
//   }
#pragma once

#include <optional>
#include <span>

#include "platform/geometry.h"

namespace vigil {

// Whether all of `drawn` lies within `within` and meets none of `covered`. Rectangles that only touch do not meet.
bool liesClear(const Rect& drawn, const Rect& within, std::span<const Rect> covered);

// The shortest move of `drawn`, in any direction, after which it lies clear: none where it fits nowhere.
std::optional<Vec2> clearMove(const Rect& drawn, const Rect& within, std::span<const Rect> covered);

}  // namespace vigil
