/*
 * Gathers the widgets of the square by the names that the town's builder gives them, and turns a
 * widget's canvas rectangle into corners on the field.
 */
#include "scenes/stages/town_square.h"

#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/widget.h"

namespace vigil {

std::vector<Widget*> squareOf(const Object& home) {
  std::vector<Widget*> square;
  for (Object* spot : home.children()) {
    for (const char* part : {"Touch", "Name"}) {
      // A find that lies deeper than the spot's own children is left out by the check of its
      // parent.
      if (Object* found = spot->find(part); found && found->parent() == spot) square.push_back(found->get<Widget>());
    }
    if (spot->name == "Lock") square.push_back(spot->get<Widget>());
  }
  return square;
}

FieldCorners fieldCornersOf(const Camera& camera, Widget& item) {
  const Rect at = item.canvasRect();
  return {camera.canvasToWorld(at.corner()), camera.canvasToWorld(at.corner() + at.size())};
}

}  // namespace vigil
