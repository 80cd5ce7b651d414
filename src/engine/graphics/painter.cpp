/*
 * Appends quads to the frame's draw list, each with four canvas corners, the texels to show and a
 * colour. sprite(), fill() and panel() all go through texels(), which drops what is invisible or
 * outside the clip and cuts upright quads at its edge.
 */
#include "engine/graphics/painter.h"

#include "platform/assets.h"

namespace vigil {
namespace {

bool isUpright(const Transform& t) { return t.xAxis.y == 0 && t.yAxis.x == 0 && t.xAxis.x > 0 && t.yAxis.y > 0; }

// The part of `source` that lies on it as `part` lies on `whole`.
Rect matchingPart(const Rect& source, const Rect& whole, const Rect& part) {
  // For a whole 100 wide at x 0 and a source 50 wide at x 10, the part from 60 to 100 gets texels
  // from x 40, 20 wide.
  const float kx = source.w / whole.w, ky = source.h / whole.h;
  return {source.x + (part.x - whole.x) * kx, source.y + (part.y - whole.y) * ky, part.w * kx, part.h * ky};
}

std::array<Vec2, 4> cornersOf(const Rect& r) {
  return {Vec2{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
}

}  // namespace

// Only upright quads are cut at the clip's edge; lists hold no others.
void Painter::texels(const Transform& toCanvas, const Rect& area, int page, const Rect& source, Color color) {
  if (color.a == 0 || area.empty()) return;
  const Rect box = toCanvas.boundsOf(area);
  if (!box.overlaps(clip)) return;
  if (isUpright(toCanvas)) {
    const Rect seen = box.clippedTo(clip);
    list_.push_back({cornersOf(seen), matchingPart(source, box, seen), color, page});
    return;
  }
  // Turned and mirrored quads are kept whole, even where they reach past the clip.
  std::array<Vec2, 4> corners = cornersOf(area);
  for (Vec2& corner : corners) corner = toCanvas(corner);
  list_.push_back({corners, source, color, page});
}

void Painter::sprite(const Transform& toCanvas, const Sprite& sprite, Color color) {
  texels(toCanvas, sprite.bounds, sprite.page, sprite.texels, color);
}

void Painter::fill(const Transform& toCanvas, const Rect& area, Color color) {
  const Sprite& white = assets_.white();
  const Vec2 middle = white.texels.centre();
  // One texel from the middle of the white sprite is stretched over the area, so the colour alone
  // shows.
  texels(toCanvas, area, white.page, {middle.x - 0.5f, middle.y - 0.5f, 1, 1}, color);
}

void Painter::panel(const Transform& toCanvas, const Rect& area, const Sprite& sprite, Color color) {
  const Rect& from = sprite.texels;
  // The border in texels: 20 on a sprite 100 wide with 200 texels across is 40.
  const float rim = sprite.border * from.w / sprite.bounds.w;
  // An area too small for both borders shares its size between them: 30 wide with a border of 20
  // draws 15 and 15.
  const float drawn = std::min({sprite.border, area.w / 2, area.h / 2});
  const std::array xs{area.x, area.x + drawn, area.right() - drawn, area.right()};
  const std::array ys{area.y, area.y + drawn, area.bottom() - drawn, area.bottom()};
  const std::array us{from.x, from.x + rim, from.right() - rim, from.right()};
  const std::array vs{from.y, from.y + rim, from.bottom() - rim, from.bottom()};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t col = 0; col < 3; ++col) {
      texels(toCanvas, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]}, sprite.page,
             {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, color);
    }
  }
}

}  // namespace vigil
