#include "scenes/combat/figure.h"

#include "engine/graphics/rig.h"

namespace vigil {
namespace {

constexpr float kTintStrength = 0.62f;

uint8_t softened(uint8_t channel) {
  return static_cast<uint8_t>(255 - static_cast<float>(255 - channel) * kTintStrength);
}

}  // namespace

void Figure::paint(Painter& painter, const Transform& toCanvas) {
  const Color tint = std::exchange(color, {softened(color.r), softened(color.g), softened(color.b), softened(color.a)});
  Rig::paint(painter, toCanvas * Transform::of({}, {kScale, kScale}));
  color = tint;
}

}  // namespace vigil
