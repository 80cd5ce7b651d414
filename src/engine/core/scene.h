// A Scene owns a tree of objects and runs their components tick by tick. Loading another scene discards it whole.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/roll.h"
#include "engine/core/scheduler.h"
#include "platform/device.h"

namespace vigil {

class Animator;
class Camera;
class Engine;
class Input;
class Physics;
class Screen;
class Visual;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }
  Device& device() const;
  Random& random() const;
  const Input& input() const;
  Scheduler& scheduler() { return scheduler_; }
  Physics& physics() const { return *physics_; }
  // Every scene begins with one, on an object named "Main Camera".
  Camera& camera() const { return *camera_; }
  // The root of the widgets on the screen.
  Screen& screen() const { return *screen_; }

  int64_t ticks() const { return scheduler_.now(); }
  size_t objectCount() const { return objects_.size(); }

  // A new, shown object at the root.
  Object& add(std::string objectName, Vec2 position = {});
  // These see only shown objects, and walk the whole scene: not for every tick.
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> allWithTag(std::string_view tag) const;

  // Replaces this scene when the tick ends.
  void load(std::string sceneName);

  void tick();
  void notifyPause(bool paused);
  void notifyEnd();

  Roll<Animator> animators;
  Roll<Visual> visuals;

 private:
  friend class Object;

  void enlist(Component& component);
  void delist(Component& component);
  void runStartUps();
  void notifyStarted(const std::function<void(Component&)>& notice);
  void tidy();

  Engine& engine_;
  std::string name_;
  std::unique_ptr<Physics> physics_;
  std::vector<std::unique_ptr<Object>> objects_;
  // After the objects, so that routines are gone before what they ran on.
  Scheduler scheduler_;
  std::vector<Handle<Component>> awaitingStart_;
  Roll<Component> fixedSteps_, afterFrames_;
  Handle<Camera> camera_;
  Screen* screen_ = nullptr;
  bool holdsDestroyed_ = false;
};

}  // namespace vigil
