#include "scenes/kit/display_covers.h"

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "game/core/ui/ui_manager.h"
#include "scenes/kit/kit.h"

namespace vigil {

DisplayCovers displayCovers(const Kit& kit) {
  DisplayCovers covers;
  covers.topBar = kit.layers.bars.object()->find("TopBar")->get<Widget>()->canvasRect();
  covers.above.push_back(covers.topBar);
  for (const Box dock : {kit.docks.status, kit.docks.left, kit.docks.right}) {
    for (Object* item : dock.object()->children()) {
      if (item->activeInHierarchy()) covers.above.push_back(item->get<Widget>()->canvasRect());
    }
    if (covers.middle == 0) covers.middle = covers.above.size();
  }
  float across = kit.layers.bars.object()->find("TabBar")->get<Widget>()->canvasRect().y;
  const UIManager& ui = *UIManager::instance;
  for (size_t tab = 0; tab < ui.Screen.size(); ++tab) {
    if (ui.Screenis[tab]) across = std::min(across, ui.Screen[tab]->get<Widget>()->canvasRect().y);
  }
  // The purse rides on an open tab screen's upper edge.
  if (ui.screenOpen && ui.mithrilIcon->activeInHierarchy())
    across = std::min(across, ui.mithrilIcon->get<Widget>()->canvasRect().y);
  const float top = std::min(across, kit.docks.notices.widget().canvasRect().y);
  const Vec2 canvas = kit.scene().engine().canvasSize();
  covers.foot = {0, top, canvas.x, canvas.y - top};
  covers.bottom = {0, across, canvas.x, canvas.y - across};
  return covers;
}

}  // namespace vigil
