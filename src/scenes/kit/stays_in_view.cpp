#include "scenes/kit/stays_in_view.h"

#include <vector>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/widget.h"
#include "scenes/kit/display_covers.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/said.h"

namespace vigil {
namespace {

// In units of the field: of the bubble, where the tail cannot go.
constexpr float kCorner = 0.5f;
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
    // One shown this tick is not yet placed, and is seen at its first step unless it waits or cannot be read there.
    const bool unseen = bubble && bubble->placed_ && bubble->body_.opacity <= 0;
    if (bubble && (unseen || (bubble->givesWay == givesWay ? !before : !givesWay))) continue;
    if ((bubble ? bubble->body_ : *said->object().get<Widget>()).canvasRect().overlaps(place)) return true;
  }
  // Nor is anything said on the field while the loading screen hides it.
  for (const Object* screen : kit_->layers.loading.object()->children()) {
    if (screen->activeSelf() && screen->get<Widget>()->canvasRect().overlaps(place)) return true;
  }
  return false;
}

// It keeps the opacity of its last showing, which might let a bubble that is to wait be seen as it fades. It is first
// seen whole where it can be read, and not at all where it cannot.
void StaysInView::onEnable() {
  body_.opacity = 0;
  placed_ = false;
}

// Clear of the sides of the open ground, with its tail within reach, and as near as it may be to where it leans; and
// wholly to one side of the place to keep off where that stands at its height.
std::pair<float, bool> StaysInView::across(const Rect& body, const Rect& ground, const std::optional<Rect>& keepOff,
                                           float speaker, float reach) const {
  const float half = body.w / 2, wanted = lean * reach;
  std::vector<std::pair<float, float>> spans{
      {std::max(-reach, ground.x + half - speaker), std::min(reach, ground.right() - half - speaker)}};
  if (keepOff && keepOff->y < body.bottom() && body.y < keepOff->bottom()) {
    const auto [low, high] = spans.front();
    spans = {{low, std::min(high, keepOff->x - half - speaker)},
             {std::max(low, keepOff->right() + half - speaker), high}};
  }
  std::optional<float> best;
  for (const auto& [low, high] : spans) {
    if (low > high) continue;
    const float at = std::clamp(wanted, low, high);
    if (!best || std::abs(at - wanted) < std::abs(*best - wanted)) best = at;
  }
  return best ? std::pair{*best, true} : std::pair{std::clamp(wanted, -reach, reach), false};
}

void StaysInView::afterFrame() {
  if (!kit_) {
    kit_ = scene().findWithTag(Kit::kTag)->get<Kit>();
    display_ = &Display::of(scene());
  }
  if (aim) aim(*this);
  const Rect ground = display_->covers().openGround;
  const Vec2 speaker = object().parent()->position();
  const Transform toCanvas = scene().camera().worldToCanvas();
  const float atSpeaker = toCanvas(speaker).x, zoom = toCanvas(speaker + Vec2{1, 0}).x - atSpeaker;
  // A slide sideways leaves its height as it is.
  const Rect place = body_.canvasRect();
  const float reach = std::max(place.w / 2 - kCorner * zoom, 0.f);
  std::optional<Rect> off;
  if (keepOff) {
    const Vec2 one = toCanvas(keepOff->first), other = toCanvas(keepOff->second);
    off =
        Rect{std::min(one.x, other.x), std::min(one.y, other.y), std::abs(one.x - other.x), std::abs(one.y - other.y)};
  }
  const auto [shift, clear] = across(place, ground, off, atSpeaker, reach);
  object().setLocalPosition({shift / zoom, object().localPosition().y});
  tail_.setLocalPosition({-shift / zoom, 0});

  const bool readable = clear && place.y >= ground.y && place.bottom() <= ground.bottom() && !inTheWay();
  // It is never seen where it cannot be read whole, nor while it waits. It is seen at once as it is shown, and fades
  // in where it comes back into view.
  if (!readable) {
    body_.opacity = 0;
  } else {
    body_.opacity = placed_ ? std::min(body_.opacity + kFadeEachTick, 1.f) : 1;
  }
  placed_ = true;
}

}  // namespace vigil
