#include "scenes/stages/town_view.h"

#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rig.h"
#include "game/combat/party/unit_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "scenes/combat/camera_mount.h"
#include "scenes/combat/figure.h"
#include "scenes/kit/clear_move.h"
#include "scenes/kit/display_covers.h"

namespace vigil {

TownView::TownView(const Object& town, CameraMount& mount, Display& display)
    : town_(town), mount_(mount), display_(display) {}

// The view moves with the hero, tick by tick, only where he would leave the clear canvas, so it never goes back
// against his walk and never shows him under the display. It cuts each time it moves, as far as he walked, so that the
// easing of the mount never leaves him behind it.
Vec2 TownView::aim(Vec2 hero) {
  const DefenceManager& defence = *DefenceManager::instance;
  if (!town_.activeInHierarchy() || defence.dfOnOff || defence.offenseOn) {
    at_.reset();
    return hero;
  }
  // Home from a journey or a night, the view starts level with him across the middle of the town, where it shows the
  // square whole, and moves from there only as far as keeps him clear. A field stage leaves the town in place, so he
  // comes home from one by a jump rather than by the town going and coming back.
  if (distance(hero, std::exchange(hero_, hero)) > CameraMount::kJump) at_.reset();
  const Vec2 at = keepClear(at_.value_or(Vec2{town_.position().x, hero.y}));
  if (at != mount_.position()) mount_.cut = true;
  return *(at_ = at);
}

Vec2 TownView::keepClear(Vec2 at) {
  const Camera& camera = town_.scene().camera();
  const Object& hero = *UnitManager::instance->playerObj;
  const DisplayCovers& covers = display_.covers();
  const float zoom = camera.zoom();
  // The camera stands off the mount while a tab screen is open, and keeps within the map.
  const Vec2 lift = camera.object().localPosition();
  const Vec2 shown = camera.keptWithinLimits(camera.object().position());
  const Vec2 eye = camera.keptWithinLimits(at + lift);
  // His figure as seen from `eye`.
  Rect drawn = reachOnCanvas(camera, hero, *hero.get<Rig>());
  drawn.x += (shown.x - eye.x) * zoom;
  drawn.y += (eye.y - shown.y) * zoom;
  covered_.clear();
  for (const Rect& part : covers.interface) covered_.push_back(part.grown(kMargin, kMargin));
  // Where the map lets the view go, his figure may stand.
  const Vec2 farthest = camera.keptWithinLimits(eye + Vec2{1, 1} * 1e4f);
  const Vec2 nearest = camera.keptWithinLimits(eye - Vec2{1, 1} * 1e4f);
  const Rect reachable{drawn.x - (farthest.x - eye.x) * zoom, drawn.y - (eye.y - nearest.y) * zoom,
                       (farthest.x - nearest.x) * zoom + drawn.w, (farthest.y - nearest.y) * zoom + drawn.h};
  const Rect within = covers.inSight.grown(-kMargin, -kMargin).clippedTo(reachable);
  if (liesClear(drawn, within, covered_)) return eye - lift;
  // Where no place is clear of the display, at least in sight.
  auto move = clearMove(drawn, within, covered_);
  if (!move) move = clearMove(drawn, covers.inSight.clippedTo(reachable), {});
  if (!move) return eye - lift;
  return camera.keptWithinLimits(eye + Vec2{-move->x, move->y} / zoom) - lift;
}

}  // namespace vigil
