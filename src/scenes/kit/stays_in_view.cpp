#include "scenes/kit/stays_in_view.h"

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/widget.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/said.h"

namespace vigil {
namespace {

// In units of the field.
constexpr float kHalfView = 4.1f;  // from the middle of the display to the side buttons
constexpr float kCorner = 0.5f;    // of the bubble, where the tail cannot go

// On the canvas: the top bar and the night's plate reach this far down.
constexpr float kStatusBottom = 220;
constexpr float kFadeEachTick = 0.2f;

}  // namespace

// Of two bubbles, one that gives way waits for one that does not; otherwise the later waits for the earlier. A
// message on the screen is waited for by all.
bool StaysInView::inTheWay() const {
  const Rect place = body_.canvasRect();
  bool before = true;  // the other was shown before this one
  for (Said* said : Said::shown()) {
    const StaysInView* bubble = said->object().get<StaysInView>();
    if (bubble == this) {
      before = false;
      continue;
    }
    if (&said->scene() != &scene()) continue;
    if (bubble && (bubble->body_.opacity <= 0 || (bubble->givesWay == givesWay ? !before : !givesWay))) continue;
    if ((bubble ? bubble->body_ : *said->object().get<Widget>()).canvasRect().overlaps(place)) return true;
  }
  // Nor is anything said on the field while the loading screen hides it.
  for (const Object* screen : kit_->layers.loading.object()->children()) {
    if (screen->activeSelf() && screen->get<Widget>()->canvasRect().overlaps(place)) return true;
  }
  return false;
}

void StaysInView::afterFrame() {
  const float halfWidth = body_.laidOutSize().x / kPixelsPerUnit / 2;
  const float freePlay = std::max(kHalfView - halfWidth, 0.f), tailReach = std::max(halfWidth - kCorner, 0.f);
  const float offCentre = object().parent()->position().x - scene().camera().position().x;
  const float wanted = offCentre + lean * tailReach;
  const float shift = std::clamp(std::clamp(wanted, -freePlay, freePlay) - offCentre, -tailReach, tailReach);
  object().setLocalPosition({shift, object().localPosition().y});
  tail_.setLocalPosition({-shift, 0});

  if (!kit_) kit_ = scene().findWithTag(Kit::kTag)->get<Kit>();
  const Rect place = body_.canvasRect();
  const bool readable = place.y > kStatusBottom && place.x > 0 && place.right() < kCanvasWidth && !inTheWay();
  body_.opacity = std::clamp(body_.opacity + (readable ? kFadeEachTick : -kFadeEachTick), 0.f, 1.f);
}

}  // namespace vigil
