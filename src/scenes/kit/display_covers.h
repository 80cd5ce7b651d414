// What of the canvas the main display lays over the field, measured as it stands this frame.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace vigil {

class Kit;

struct DisplayCovers {
  Rect topBar;
  // Hanging below the top edge: the top bar, the plates of the status column and the side buttons.
  std::vector<Rect> above;
  // Of those, the top bar and the plates in the middle.
  size_t middle = 0;
  // Across the whole canvas, from the top of the field's controls, or of an open tab screen, to the bottom edge.
  Rect foot;
  // Of that, what covers all of it across: the tab bar, or the open tab screen with it.
  Rect bottom;
};

DisplayCovers displayCovers(const Kit& kit);

}  // namespace vigil
