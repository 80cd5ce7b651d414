// Setting the field: maps, and the figures that stand on them.
#pragma once

#include "scenes/kit/kit.h"

namespace vigil {

class PaintedMap;

// A hidden map, by its name in assets/data/maps.
PaintedMap& addMap(Scene& scene, const std::string& name);
// The home map for 0.
std::string defenceMapName(int map);
// Gives `object` a moving picture, sorted by the height it stands at.
Object& addFigure(Object& object, std::string_view drawing);
// An unseen button over something that stands on the field; its size is in pixels.
Button& addTapArea(Object& owner, std::string name, Vec2 size, Button::Action action);

}  // namespace vigil
