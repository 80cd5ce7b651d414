/*
 * Gives a component short ways to its object and scene, and hands its routines to the scene's
 * scheduler, keeping their ids so that they can be stopped together.
 */
#include "engine/core/component.h"

#include "engine/core/scene.h"

namespace vigil {
namespace {

// Both parameters are taken by value, so that they live in the coroutine while it waits.
Routine delayed(float time, std::function<void()> action) {
  co_await seconds(time);
  action();
}

}  // namespace

Scene& Component::scene() const { return object_->scene(); }
Device& Component::device() const { return scene().device(); }
Assets& Component::assets() const { return device().assets; }
Random& Component::random() const { return scene().random(); }

void Component::setActive(bool active) { object_->setActive(active); }
bool Component::activeSelf() const { return object_->activeSelf(); }
bool Component::activeInHierarchy() const { return object_->activeInHierarchy(); }
Vec2 Component::position() const { return object_->position(); }
void Component::setPosition(Vec2 position) { object_->setPosition(position); }

RoutineId Component::start(Routine routine) {
  if (!activeInHierarchy()) return {};
  // Forgetting the ended ones only when the list is full keeps starting cheap.
  if (routines_.size() == routines_.capacity())
    std::erase_if(routines_, [this](RoutineId id) { return !isRunning(id); });
  // The id is listed before the first step, so a stopAllRoutines() called within that step finds
  // it. If 3 of 8 listed routines still ran at a sweep, five more starts fit before the next.
  const RoutineId id = scene().scheduler().add(std::move(routine));
  routines_.push_back(id);
  scene().scheduler().step(id);
  return id;
}

RoutineId Component::after(float time, std::function<void()> action) { return start(delayed(time, std::move(action))); }

void Component::stop(RoutineId id) { scene().scheduler().stop(id); }

void Component::stopAllRoutines() {
  // Some ids may belong to routines that have already ended.
  for (const RoutineId id : routines_) stop(id);
  routines_.clear();
}

bool Component::isRunning(RoutineId id) const { return scene().scheduler().isRunning(id); }

}  // namespace vigil
