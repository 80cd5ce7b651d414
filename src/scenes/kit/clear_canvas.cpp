/*
 * Turns the display's covers into a shrunken view and a list of grown rectangles once, at
 * construction, so that holds can test against them with liesClear and no further margin.
 */
#include "scenes/kit/clear_canvas.h"

#include "scenes/kit/clear_move.h"
#include "scenes/kit/display_covers.h"

namespace vigil {

ClearCanvas::ClearCanvas(const DisplayCovers& covers, float margin) : inSight(covers.inSight.grown(-margin, -margin)) {
  covered.reserve(covers.interface.size() + 1);
  for (const Rect& part : covers.interface) covered.push_back(part.grown(margin, margin));
  // An empty foot is left out before growing, as the margin would turn it into a covered patch.
  if (!covers.foot.empty()) covered.push_back(covers.foot.grown(margin, margin));
}

bool ClearCanvas::holds(const Rect& drawn) const { return liesClear(drawn, inSight, covered); }

}  // namespace vigil
