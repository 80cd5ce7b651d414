#include "scenes/kit/open_ground.h"

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "game/core/ui/ui_manager.h"
#include "scenes/kit/kit.h"

namespace vigil {
namespace {

// A dock that shows nothing takes no room.
std::optional<Rect> shownRect(const Box& dock) {
  if (!dock.object()->activeInHierarchy()) return std::nullopt;
  const Rect rect = dock.widget().canvasRect();
  return rect.empty() ? std::nullopt : std::optional(rect);
}

}  // namespace

OpenGround& OpenGround::of(const Scene& scene) { return *scene.findWithTag(Kit::kTag)->get<OpenGround>(); }

Rect OpenGround::rect() {
  measure();
  return rect_;
}

Rect OpenGround::inSight() {
  measure();
  return inSight_;
}

// Measuring lays the display out, which a fight would otherwise do only once a frame; the docks change seldom, so they
// are measured every few ticks, and at once as a tab screen opens or closes.
void OpenGround::measure() {
  constexpr int64_t kTicksApart = 5;
  const bool tabOpen = UIManager::instance->screenOpen;
  if (scene().ticks() < measuredAt_ + kTicksApart && tabOpen == tabOpen_) return;
  measuredAt_ = scene().ticks();
  tabOpen_ = tabOpen;
  const Vec2 canvas = kit_.hud().widget().laidOutSize();
  float left = 0, right = canvas.x, top = theme::topBarHeight, bottom = canvas.y - theme::tabBarHeight;
  inSight_ = {0, 0, canvas.x, canvas.y};
  if (tabOpen) {
    bottom = canvas.y - theme::tabBarHeight - theme::tabHeight - theme::purseHeight;
    inSight_.h = bottom;
  }
  const Kit::Docks& docks = kit_.docks;
  if (const auto column = shownRect(docks.left)) left = std::max(left, column->right());
  if (const auto column = shownRect(docks.right)) right = std::min(right, column->x);
  if (const auto status = shownRect(docks.status)) top = std::max(top, status->bottom());
  for (const Box& foot : {docks.skills, docks.actions, docks.extras}) {
    if (const auto controls = shownRect(foot)) bottom = std::min(bottom, controls->y);
  }
  rect_ = {left, top, std::max(right - left, 0.f), std::max(bottom - top, 0.f)};
}

// It is placed at once as well, since its first after-frame step comes only in the next tick.
void StaysOnOpenGround::onEnable() {
  shift_ = {};
  if (!ground_) ground_ = &OpenGround::of(scene());
  afterFrame();
}

void StaysOnOpenGround::onDisable() {
  object().setLocalPosition(object().localPosition() - shift_);
  shift_ = {};
}

// Only its own shift of the last tick is taken back, so that whoever else moves it is followed.
void StaysOnOpenGround::afterFrame() {
  const Vec2 rest = object().localPosition() - shift_;
  object().setLocalPosition(rest);
  shift_ = {};
  const Camera& camera = scene().camera();
  const Vec2 at = camera.worldToCanvas()(position() + middle_);
  if (!Rect{at.x - size_.x / 2, at.y - size_.y / 2, size_.x, size_.y}.overlaps(ground_->inSight())) return;
  const Rect room = ground_->rect().grown(-size_.x / 2, -size_.y / 2);
  const auto keep = [](float value, float low, float high) {
    return high < low ? (low + high) / 2 : std::clamp(value, low, high);
  };
  const Vec2 kept{keep(at.x, room.x, room.right()), keep(at.y, room.y, room.bottom())};
  if (kept == at) return;
  setPosition(position() + camera.canvasToWorld(kept) - camera.canvasToWorld(at));
  shift_ = object().localPosition() - rest;
}

}  // namespace vigil
