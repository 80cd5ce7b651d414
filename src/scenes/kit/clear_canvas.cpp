#include "scenes/kit/clear_canvas.h"

#include "engine/widgets/widget.h"
#include "scenes/kit/clear_move.h"
#include "scenes/kit/display_covers.h"
#include "scenes/kit/kit.h"

namespace vigil {

// A row of controls at the foot may stand above where the foot's cover begins, so each control there is added.
ClearCanvas::ClearCanvas(const Kit& kit, const DisplayCovers& covers, float margin)
    : inSight(covers.inSight.grown(-margin, -margin)) {
  const auto add = [&](const Rect& part) {
    if (!part.empty()) covered.push_back(part.grown(margin, margin));
  };
  for (const Rect& part : covers.above) add(part);
  add(covers.foot);
  for (const Box& dock : {kit.docks.skills, kit.docks.actions, kit.docks.extras}) {
    if (!dock.object()->activeInHierarchy()) continue;
    for (const Object* part : dock.object()->children()) {
      if (part->activeInHierarchy()) add(part->get<Widget>()->canvasRect());
    }
  }
}

bool ClearCanvas::holds(const Rect& drawn) const { return liesClear(drawn, inSight, covered); }

}  // namespace vigil
