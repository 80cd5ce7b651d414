/*
 * Paints a widget's rectangle as a plain fill or a sprite, narrowing the painter's clip first for
 * a partly filled bar or a covering picture.
 */
#include "engine/widgets/image.h"

#include "platform/assets.h"

namespace vigil {
namespace {

// From this size up a creature's icon would look soft.
constexpr float kPortraitFrom = 200;

}  // namespace

void Image::setSprite(std::string_view name) { sprite = &assets().sprite(name); }

void Image::paint(Painter& painter, const Transform& toCanvas, float shown) {
  // The negated test also turns away a NaN.
  if (!(fillAmount > 0) || (!sprite && !plain_)) return;
  const Rect outerClip = painter.clip;
  if (fillAmount < 1 || covers) {
    painter.clip = toCanvas.boundsOf({0, 0, area().w * std::min(fillAmount, 1.f), area().h}).clippedTo(outerClip);
  }
  if (!painter.clip.empty()) {
    if (sprite) {
      const bool large = sprite->border == 0 && !covers && std::min(area().w, area().h) >= kPortraitFrom;
      const Sprite* portrait = large ? assets().findSprite("pictures/" + sprite->name) : nullptr;
      paintSprite(painter, toCanvas, portrait ? *portrait : *sprite, color.faded(shown));
    } else {
      painter.fill(toCanvas, area(), color.faded(shown));
    }
  }
  // The painter goes on to other widgets, so its clip is put back even when nothing was drawn.
  painter.clip = outerClip;
}

void Image::paintSprite(Painter& painter, const Transform& toCanvas, const Sprite& picture, Color tint) const {
  if (picture.border > 0) return painter.panel(toCanvas, area(), picture, tint);
  // An empty frame would make the ratios below divide by zero.
  if (picture.frame.empty()) return;
  const Vec2 ratio{area().w / picture.frame.w, area().h / picture.frame.h};
  // A 100 by 50 frame in a 200 by 200 area has ratios 2 and 4: fitting takes 2 and draws 200 by
  // 100, covering takes 4 and draws 400 by 200, which Image::paint() clips to the area.
  const float scale = covers ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
  painter.sprite(toCanvas * Transform::of(area().centre() - picture.frame.centre() * scale, {scale, scale}), picture,
                 tint);
}

}  // namespace vigil
