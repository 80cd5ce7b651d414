// What the player taps on the town's square, and where it stands on the field.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace vigil {

class Camera;
class Object;
class Widget;

// The tap areas and the names of all that the player taps on the square: its portals, townsfolk and landmarks.
std::vector<Widget*> squareOf(const Object& home);

// Where a widget lies on the field, as the camera shows it now: its top left and bottom right corners, with y upwards.
struct FieldCorners {
  Vec2 topLeft, bottomRight;
};
FieldCorners fieldCornersOf(const Camera& camera, Widget& item);

}  // namespace vigil
