#include "engine/graphics/camera.h"

#include "engine/engine.h"

namespace vigil {
namespace {

float keptWithin(float centre, float reach, float low, float high) {
  return high - low < 2 * reach ? (low + high) / 2 : std::clamp(centre, low + reach, high - reach);
}

}  // namespace

Transform Camera::worldToCanvas(float blend) const {
  const Vec2 middle = scene().engine().canvasSize() / 2;
  const float zoom = kCanvasHeight / 2 / orthographicSize;
  Vec2 eye = object().drawnTransform(blend).origin;
  if (limits) {
    eye.x = keptWithin(eye.x, middle.x / zoom, limits->x, limits->right());
    eye.y = keptWithin(eye.y, middle.y / zoom, limits->y, limits->bottom());
  }
  const Vec2 scale{zoom, -zoom};
  return Transform::of(middle - eye * scale, scale);
}

}  // namespace vigil
