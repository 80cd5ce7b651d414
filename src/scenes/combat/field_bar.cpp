#include "scenes/combat/field_bar.h"

#include "engine/widgets/image.h"
#include "platform/assets.h"
#include "scenes/kit/theme.h"

namespace vigil {

void FieldBar::onCreate() {
  Image::onCreate();
  sprite = &assets().sprite("ui/rounded");
}

void FieldBar::paint(Painter& painter, const Transform& toCanvas, float shown) {
  paintCapsule(painter, toCanvas, area(), theme::deepest.faded(shown));
  if (fillAmount <= 0) return;
  Rect filled = area().grown(-rim_, -rim_);
  // The last few hit points still show.
  filled.w = std::max(filled.w * fillAmount, filled.h);
  paintCapsule(painter, toCanvas, filled, color.faded(shown));
}

// The sprite's whole left and right edges make the round ends. Every fighter has a bar, and this takes a third of the
// quads of a panel.
void FieldBar::paintCapsule(Painter& painter, const Transform& toCanvas, const Rect& room, Color tint) const {
  const Rect& from = sprite->texels;
  const float end = room.h / 2, half = from.w / 2;
  const auto piece = [&](float x, float width, float fromX, float fromWidth) {
    painter.texels(toCanvas, {x, room.y, width, room.h}, sprite->page, {fromX, from.y, fromWidth, from.h}, tint);
  };
  piece(room.x, end, from.x, half);
  piece(room.x + end, room.w - 2 * end, from.x + half - 1, 2);
  piece(room.right() - end, end, from.x + half, half);
}

}  // namespace vigil
