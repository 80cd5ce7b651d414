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

// The sprite's corners are shrunk until they meet.
void FieldBar::paintCapsule(Painter& painter, const Transform& toCanvas, const Rect& room, Color tint) const {
  const float scale = room.h / (2 * sprite->border);
  painter.panel(toCanvas * Transform::of(room.corner(), {scale, scale}), {0, 0, room.w / scale, room.h / scale}, *sprite, tint);
}

}  // namespace vigil
