#include "scenes/kit/open_ground.h"

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "scenes/kit/display_covers.h"

namespace vigil {

// It is placed at once as well, since its first after-frame step comes only in the next tick.
void StaysOnOpenGround::onEnable() {
  shift_ = {};
  if (!display_) display_ = &Display::of(scene());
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
  const DisplayCovers& covers = display_->covers();
  if (!Rect{at.x - size_.x / 2, at.y - size_.y / 2, size_.x, size_.y}.overlaps(covers.inSight)) return;
  const Rect room = covers.openGround.grown(-size_.x / 2, -size_.y / 2);
  const auto keep = [](float value, float low, float high) {
    return high < low ? (low + high) / 2 : std::clamp(value, low, high);
  };
  const Vec2 kept{keep(at.x, room.x, room.right()), keep(at.y, room.y, room.bottom())};
  if (kept == at) return;
  setPosition(position() + camera.canvasToWorld(kept) - camera.canvasToWorld(at));
  shift_ = object().localPosition() - rest;
}

}  // namespace vigil
