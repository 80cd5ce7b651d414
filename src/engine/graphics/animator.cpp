/*
 * Moves a clip's clock on by one clamped step a tick and raises the events it passes on the
 * components of the same object. Starting a clip goes through begin(), which also counts up
 * beginnings_; raiseDueEvents() compares that count after each event, so advance() stops at once
 * when a listener has switched clips or hidden the object.
 */
#include "engine/graphics/animator.h"

#include "engine/engine.h"
#include "engine/graphics/clip.h"

namespace vigil {
namespace {

// A damaged speed must not keep one tick busy for ever.
constexpr float kMostLoopsPerTick = 50;

}  // namespace

void Animator::setFirstClip(std::string_view name) {
  first_ = &scene().engine().clips()[name];
  rebind();
}

void Animator::play(std::string_view name) {
  if (!isPlaying(name)) restart(name);
}

void Animator::restart(std::string_view name) { begin(&scene().engine().clips()[name]); }

bool Animator::isPlaying(std::string_view name) const { return clip_ && clip_->name == name; }

void Animator::begin(const Clip* clip) {
  clip_ = clip;
  time_ = lastStep_ = 0;
  nextEvent_ = 0;
  ++beginnings_;
}

float Animator::drawnTime(float blend) const {
  // With a last step of 0.02 and a blend of 0.25 the picture lags by 0.015 s. Just after a wrap
  // that can fall below zero, which means the end of the previous round.
  const float time = time_ - lastStep_ * (1 - blend);
  return time >= 0 ? time : clip_->loops ? time + clip_->length : 0;
}

void Animator::onEnable() {
  scene().animators.join(*this, slot_);
  rebind();
}

void Animator::onDisable() {
  scene().animators.leave(slot_);
  ++beginnings_;
}

void Animator::advance() {
  if (!clip_) return;
  const float room = clip_->loops ? clip_->length * kMostLoopsPerTick : std::max(clip_->length - time_, 0.f);
  lastStep_ = std::clamp(speed * kTick, 0.f, room);
  // Lands on the exact length, so rounding cannot leave an event at the very end undue.
  time_ = !clip_->loops && lastStep_ == room ? clip_->length : time_ + lastStep_;
  while (raiseDueEvents() && clip_->loops && time_ >= clip_->length) {
    time_ -= clip_->length;
    nextEvent_ = 0;
  }
}

// False when a listener hid the object or began another clip.
bool Animator::raiseDueEvents() {
  const unsigned beginnings = beginnings_;
  while (nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time_) {
    const std::string& name = clip_->events[nextEvent_++].name;
    object().eachComponent([&](Component& component) { component.onAnimationEvent(name); });
    if (beginnings != beginnings_) return false;
  }
  return true;
}

}  // namespace vigil
