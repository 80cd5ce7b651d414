// The clear canvas: where the field is seen with nothing of the display over it. It is the canvas in sight less all
// that the display lays over the field, the top bar, the plates, the side buttons, the controls at the foot and an
// open tab screen, each with a margin, so that what stands there is seen whole.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace vigil {

class Kit;
struct DisplayCovers;

struct ClearCanvas {
  Rect inSight;               // less the margin
  std::vector<Rect> covered;  // each with the margin

  ClearCanvas(const Kit& kit, const DisplayCovers& covers, float margin);

  bool operator==(const ClearCanvas&) const = default;

  // Whether all of `drawn`, a rectangle of the canvas, lies on the clear canvas.
  bool holds(const Rect& drawn) const;
};

}  // namespace vigil
