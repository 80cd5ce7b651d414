#include "scenes/stages/field_setting.h"

#include "engine/graphics/rig.h"
#include "game/combat/fighters/tags.h"
#include "game/core/presentation/sorting_order.h"
#include "scenes/maps/map_painter.h"

namespace vigil {

PaintedMap& addMap(Scene& scene, const std::string& name) {
  Object& map = scene.add(name);
  map.tag = tag::kMap;
  map.setActive(false);
  return map.add<PaintedMap>(name);
}

std::string defenceMapName(int map) { return map == 0 ? "home" : "defence_" + std::to_string(map); }

Object& addFigure(Object& object, std::string_view drawing) {
  const RigArt& art = object.scene().device().assets.rig(drawing);
  object.add<Rig>(art, Layer::Standing, orderAtHeight(0, object.position().y));
  return object;
}

Button& addTapArea(Object& owner, std::string name, Vec2 size, Button::Action action) {
  return worldBox(owner, "Touch").size(size.x, size.y).align(at::bottom).touchArea(std::move(name), std::move(action));
}

}  // namespace vigil
