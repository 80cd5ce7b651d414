// The clear canvas: where the field is seen with nothing of the display over it. It is the canvas in sight less all
// that the display lays over the field, part by part as `DisplayCovers::interface` lists it, and less the foot, where
// the messages show above the controls; each with a margin, so that what stands there is seen whole.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace vigil {

struct DisplayCovers;

struct ClearCanvas {
  Rect inSight;               // less the margin
  std::vector<Rect> covered;  // each with the margin

  ClearCanvas(const DisplayCovers& covers, float margin);

  bool operator==(const ClearCanvas&) const = default;

  // Whether all of `drawn`, a rectangle of the canvas, lies on the clear canvas.
  bool holds(const Rect& drawn) const;
};

}  // namespace vigil
