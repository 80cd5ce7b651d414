// The Painter turns sprites and rectangles into the quads of one frame, and drops or cuts what lies outside its clip.
#pragma once

#include "engine/core/transform.h"
#include "platform/art.h"

namespace vigil {

class Assets;

inline constexpr float kPixelsPerUnit = 100;

class Painter {
 public:
  Painter(DrawList& list, Assets& assets, Vec2 canvas, float tickBlend)
      : clip{0, 0, canvas.x, canvas.y}, blend(tickBlend), list_(list), assets_(assets) {}

  Assets& assets() const { return assets_; }
  bool sees(const Transform& toCanvas, const Rect& area) const { return toCanvas.boundsOf(area).overlaps(clip); }

  // `toCanvas` takes the pixels that `area` or the sprite's bounds are measured in to the canvas.
  void texels(const Transform& toCanvas, const Rect& area, int page, const Rect& source, Color color);
  void sprite(const Transform& toCanvas, const Sprite& sprite, Color color);
  void fill(const Transform& toCanvas, const Rect& area, Color color);
  // Stretches a sprite over `area`, its border keeping its size.
  void panel(const Transform& toCanvas, const Rect& area, const Sprite& sprite, Color color);

  Rect clip;
  const float blend;

 private:
  DrawList& list_;
  Assets& assets_;
};

}  // namespace vigil
