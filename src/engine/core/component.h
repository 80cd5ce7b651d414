// A Component gives an object a behaviour or a look. Make one with `object.add<T>()`; it lives as long as its object.
// The constructor runs before the component knows its object, so set-up that needs one belongs in onCreate().
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "platform/geometry.h"

namespace vigil {

class Assets;
class Collider;
class Object;
class Scene;
struct Device;

class Component : public Tracked {
 public:
  Object& object() const { return *object_; }
  Scene& scene() const;
  Device& device() const;
  Assets& assets() const;
  Random& random() const;

  // Short for the object's own.
  void setActive(bool active);
  bool activeSelf() const;
  bool activeInHierarchy() const;
  Vec2 position() const;
  void setPosition(Vec2 position);

  // Runs a routine on this component, beside any that already run. Nothing happens while the object is hidden.
  RoutineId start(Routine routine);
  // A routine that waits and then acts.
  RoutineId after(float time, std::function<void()> action);
  void stop(RoutineId id);
  void stopAllRoutines();
  bool isRunning(RoutineId id) const;

  // As the component is added.
  virtual void onCreate() {}
  // Once, in the first tick that begins with the object shown. Lower orders go first, equal ones as they were shown.
  virtual void onStart() {}
  virtual int startOrder() const { return 0; }
  // Each time the object comes to be shown or hidden, also through a parent. Not when the whole scene ends.
  virtual void onEnable() {}
  virtual void onDisable() {}
  // Every tick after onStart() while the object is shown. Only classes that override them are called.
  virtual void fixedStep() {}
  virtual void afterFrame() {}
  // From the collider or the animator on the same object.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onContact(Collider& /*other*/) {}
  virtual void onAnimationEvent(std::string_view /*name*/) {}
  // The app goes to the background or comes back. One resume also follows the start-up of each scene.
  virtual void onPause(bool /*paused*/) {}
  // The app quits or another scene is about to load; every manager is still there, and what is saved now is kept.
  virtual void onSceneEnd() {}

 private:
  friend class Object;
  friend class Scene;

  Object* object_ = nullptr;
  std::vector<RoutineId> routines_;
  bool enabled_ = false;
  bool started_ = false;
  bool awaitsStart_ = false;
  bool hasFixedStep_ = false;
  bool hasAfterFrame_ = false;
  int fixedStepSlot_ = -1;
  int afterFrameSlot_ = -1;
};

// A component of which a scene has one, reached through `instance`. That is empty once the scene is gone.
template <class Self, class Base = Component>
class Manager : public Base {
 public:
  static inline Self* instance = nullptr;

 protected:
  Manager() {
    if (instance) return;
    instance = self();
    registered_ = true;
  }
  ~Manager() override {
    if (registered_) instance = nullptr;
  }

 private:
  // Self is still being constructed, so its type cannot be checked yet.
  __attribute__((no_sanitize("vptr"))) Self* self() { return static_cast<Self*>(this); }

  bool registered_ = false;
};

}  // namespace vigil
