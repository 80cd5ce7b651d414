#include "scenes/kit/stays_in_view.h"

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/widget.h"

namespace vigil {
namespace {

// In units of the field.
constexpr float kHalfView = 4.1f;  // from the middle of the display to the side buttons
constexpr float kCorner = 0.5f;    // of the bubble, where the tail cannot go

}  // namespace

void StaysInView::afterFrame() {
  const float halfWidth = body_.laidOutSize().x / kPixelsPerUnit / 2;
  const float freePlay = std::max(kHalfView - halfWidth, 0.f), tailReach = std::max(halfWidth - kCorner, 0.f);
  const float offCentre = object().parent()->position().x - scene().camera().position().x;
  const float shift = std::clamp(std::clamp(offCentre, -freePlay, freePlay) - offCentre, -tailReach, tailReach);
  object().setLocalPosition({shift, object().localPosition().y});
  tail_.setLocalPosition({-shift, 0});
}

}  // namespace vigil
