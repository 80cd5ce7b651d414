/*
 * Builds a map from its JSON file as child objects: three Scenery layers and four wall colliders.
 * onCreate() reads the data once and hands it to the layers, while spots() looks it up by name at
 * each call. onCreate() must run before keptOff() or lights(), which follow pointers that it sets.
 */
#include "scenes/maps/map_painter.h"

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "platform/assets.h"
#include "scenes/maps/scenery.h"

namespace vigil {
namespace {

// A fighter's radius beyond the furthest that the hero can be sent.
constexpr Rect kWalkable{-18.7f, -24.7f, 38.8f, 49.4f};
// So thick that whatever is spawned or dropped inside a wall is pushed back in, not out.
constexpr float kWallThickness = 60;

}  // namespace

Data PaintedMap::data() const { return assets().data("data/maps/" + name_ + ".json"); }

std::vector<Vec2> PaintedMap::spots(std::string_view name) const {
  std::vector<Vec2> points;
  for (const Data& point : data()["spots"][name].items()) points.push_back(point.asVec2());
  return points;
}

void PaintedMap::onCreate() {
  const Data map = data();
  Visual& ground = object().addChild("Ground").add<Scenery>(map, Scenery::Kind::Ground);
  props_ = &object().addChild("Props").add<Scenery>(map, Scenery::Kind::Props);
  // The lights stay out of this list, so a tint applied through scenery() does not reach them.
  scenery_ = {&ground, props_};
  lights_ = &object().addChild("Lights");
  lights_->add<Scenery>(map, Scenery::Kind::Lights);
  lights_->setActive(false);
  addWalls();
}

std::vector<Rect> PaintedMap::keptOff() const { return props_->keptOff(); }

void PaintedMap::onEnable() { scene().camera().limits = kMapArea; }

void PaintedMap::addWalls() {
  // Half the walkable size plus half a thickness brings a wall's inner face to the edge. On the
  // right the centre is 0.7 + 19.4 + 30 = 50.1, and 30 less is 20.1, which is -18.7 + 38.8.
  const Vec2 reach = kWalkable.size() / 2 + Vec2{kWallThickness, kWallThickness} / 2;
  // Longer than the side by a thickness at each end, so that the walls overlap at the corners and
  // leave no gap.
  const Vec2 across{kWalkable.w + 2 * kWallThickness, kWallThickness};
  const Vec2 upright{kWallThickness, kWalkable.h + 2 * kWallThickness};
  for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
    Object& wall = object().addChild("Wall", kWalkable.centre() + side * reach);
    wall.add<Collider>(Collider::Shape{.box = side.x == 0 ? across : upright}).stopsRays = false;
  }
}

}  // namespace vigil
