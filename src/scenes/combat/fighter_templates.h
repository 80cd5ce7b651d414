// What fighters, and other things that stand on the field or can be hit, are made of.
#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace vigil {

class Object;
class PlayerParams;
class Scene;
class UnitFSM;

// The soft oval on the ground, `width` units across.
void addShadow(Object& owner, float width);

// Gives `params` its HpTurnoff and hpBar, `height` units above its feet.
void addHealthBar(PlayerParams& params, float height, Color color, float widthInPixels = 84);

// A hidden fighter with shadow, body and bars. Its motions, reach and projectile follow from the drawing's attributes.
UnitFSM& makeFighter(Scene& scene, std::string_view drawing, int unitNum);

}  // namespace vigil
