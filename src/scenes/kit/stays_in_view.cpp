#include "scenes/kit/stays_in_view.h"

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/widget.h"

namespace vigil {
namespace {

// In units of the field.
constexpr float kHalfView = 4.1f;  // from the middle of the display to the side buttons
constexpr float kCorner = 0.5f;    // of the bubble, where the tail cannot go

// On the canvas: the top bar and the night's plate reach this far down.
constexpr float kStatusBottom = 220;
constexpr float kFadeEachTick = 0.2f;

uint64_t bubblesShown = 0;

}  // namespace

void StaysInView::onCreate() { object().tag = kTag; }

void StaysInView::onEnable() { shownAs_ = ++bubblesShown; }

// One that gives way waits for every one that does not; otherwise the later waits for the earlier.
bool StaysInView::waitsFor(const StaysInView& other) const {
  return other.givesWay == givesWay ? other.shownAs_ < shownAs_ : givesWay;
}

bool StaysInView::inTheWay() {
  const Rect place = body_.canvasRect();
  for (Object* said : scene().allWithTag(kTag)) {
    const StaysInView* bubble = said->get<StaysInView>();
    if (bubble == this || (bubble && (bubble->body_.opacity <= 0 || !waitsFor(*bubble)))) continue;
    if ((bubble ? bubble->body_ : *said->get<Widget>()).canvasRect().overlaps(place)) return true;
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

  const Rect place = body_.canvasRect();
  const bool readable = place.y > kStatusBottom && place.x > 0 && place.right() < kCanvasWidth && !inTheWay();
  body_.opacity = std::clamp(body_.opacity + (readable ? kFadeEachTick : -kFadeEachTick), 0.f, 1.f);
}

}  // namespace vigil
