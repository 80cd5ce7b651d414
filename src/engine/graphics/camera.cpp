/*
 * Maps the field to the canvas so that the point the camera looks at, once held within the limits,
 * lands in the middle.
 */
#include "engine/graphics/camera.h"

#include "engine/engine.h"

namespace vigil {
namespace {

float keptWithin(float centre, float reach, float low, float high) {
  // Limits narrower than the view would cross the clamp's bounds, so the view is centred on them.
  return high - low < 2 * reach ? (low + high) / 2 : std::clamp(centre, low + reach, high - reach);
}

}  // namespace

// By default 960 / 9.6 = 100.
float Camera::zoom() const { return kCanvasHeight / 2 / orthographicSize; }

Vec2 Camera::keptWithinLimits(Vec2 eye) const {
  if (!limits) return eye;
  const Vec2 reach = scene().engine().canvasSize() / 2 / zoom();
  return {keptWithin(eye.x, reach.x, limits->x, limits->right()),
          keptWithin(eye.y, reach.y, limits->y, limits->bottom())};
}

Transform Camera::worldToCanvas(float blend) const {
  const Vec2 middle = scene().engine().canvasSize() / 2;
  const Vec2 eye = keptWithinLimits(object().drawnTransform(blend).origin);
  const Vec2 scale{zoom(), -zoom()};
  return Transform::of(middle - eye * scale, scale);
}

}  // namespace vigil
