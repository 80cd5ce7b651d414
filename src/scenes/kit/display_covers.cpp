#include "scenes/kit/display_covers.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "game/core/ui/ui_manager.h"
#include "scenes/kit/kit.h"

namespace vigil {
namespace {

Rect rectOf(const Object& object) { return object.get<Widget>()->canvasRect(); }

// A dock that shows nothing takes no room.
std::optional<Rect> shownRect(const Box& dock) {
  if (!dock.object()->activeInHierarchy()) return std::nullopt;
  const Rect rect = dock.widget().canvasRect();
  return rect.empty() ? std::nullopt : std::optional(rect);
}

// The top of what covers the canvas all across: the tab bar, or an open tab screen with the purse on its upper edge.
float acrossFrom(const Rect& tabBar) {
  float across = tabBar.y;
  const UIManager& ui = *UIManager::instance;
  for (size_t tab = 0; tab < ui.Screen.size(); ++tab) {
    if (ui.Screenis[tab]) across = std::min(across, rectOf(*ui.Screen[tab]).y);
  }
  if (ui.screenOpen && ui.mithrilIcon->activeInHierarchy()) across = std::min(across, rectOf(*ui.mithrilIcon).y);
  return across;
}

Rect openGroundOf(const Kit& kit, const DisplayCovers& covers) {
  const Kit::Docks& docks = kit.docks;
  float left = 0, right = covers.inSight.w, top = covers.topBar.bottom(), bottom = covers.bottom.y;
  if (const auto column = shownRect(docks.left)) left = std::max(left, column->right());
  if (const auto column = shownRect(docks.right)) right = std::min(right, column->x);
  if (const auto status = shownRect(docks.status)) top = std::max(top, status->bottom());
  for (const Box& foot : {docks.skills, docks.actions, docks.extras}) {
    if (const auto controls = shownRect(foot)) bottom = std::min(bottom, controls->y);
  }
  return {left, top, std::max(right - left, 0.f), std::max(bottom - top, 0.f)};
}

}  // namespace

DisplayCovers Display::measured() const {
  const Kit& kit = kit_;
  DisplayCovers covers;
  const Box bars = kit.layers.bars;
  covers.topBar = rectOf(*bars.object()->find("TopBar"));
  covers.tabBar = rectOf(*bars.object()->find("TabBar"));
  covers.above.push_back(covers.topBar);
  for (const Box dock : {kit.docks.status, kit.docks.left, kit.docks.right}) {
    for (Object* item : dock.object()->children()) {
      if (item->activeInHierarchy()) covers.above.push_back(rectOf(*item));
    }
    if (covers.middle == 0) covers.middle = covers.above.size();
  }
  const float across = acrossFrom(covers.tabBar);
  const float top = std::min(across, kit.docks.notices.widget().canvasRect().y);
  const Vec2 canvas = kit.scene().engine().canvasSize();
  covers.foot = {0, top, canvas.x, canvas.y - top};
  covers.bottom = {0, across, canvas.x, canvas.y - across};
  covers.inSight = {0, 0, canvas.x, UIManager::instance->screenOpen ? across : canvas.y};
  covers.openGround = openGroundOf(kit, covers);
  // A part that shows nothing yet takes no room.
  std::ranges::copy_if(covers.above, std::back_inserter(covers.interface),
                       [](const Rect& part) { return !part.empty(); });
  for (const Box& foot : {kit.docks.skills, kit.docks.actions, kit.docks.extras}) {
    if (const auto controls = shownRect(foot)) covers.interface.push_back(*controls);
  }
  covers.interface.push_back(covers.bottom);
  return covers;
}

Display& Display::of(const Scene& scene) { return *scene.findWithTag(Kit::kTag)->get<Display>(); }

void Display::lookAtDocks(std::vector<char>& shown) const {
  shown.assign(1, UIManager::instance->screenOpen);
  const Kit::Docks& docks = kit_.docks;
  for (const Box& dock :
       {docks.status, docks.left, docks.right, docks.skills, docks.actions, docks.extras, docks.notices}) {
    shown.push_back(dock.object()->activeSelf());
    for (const Object* part : dock.object()->children()) shown.push_back(part->activeSelf());
  }
}

const DisplayCovers& Display::covers() {
  // What a dock shows is looked at every tick, and a change measures at once; the sizes of what it shows seldom
  // change while it shows the same, so they are measured again only now and then.
  constexpr int64_t kTicksApart = 25;
  // Many ask in one tick, in which a tab screen may still open or close.
  if (scene().ticks() == lookedAt_ && shown_.front() == UIManager::instance->screenOpen) return covers_;
  lookedAt_ = scene().ticks();
  lookAtDocks(shownNow_);
  if (scene().ticks() < measuredAt_ + kTicksApart && shownNow_ == shown_) return covers_;
  measuredAt_ = scene().ticks();
  std::swap(shown_, shownNow_);
  covers_ = measured();
  return covers_;
}

}  // namespace vigil
