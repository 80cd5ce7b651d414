/*
 * Builds a scene with its camera and canvas, owns its objects and runs them through each tick in a
 * fixed order: widget input, start-ups, fixed steps, physics, due routines, animators, then
 * after-frame steps. Components shown for the first time wait in a queue until runStartUps()
 * starts them; from then on, showing joins them to the step lists and hiding takes them out.
 * Destroyed objects stay in memory until the tick's last step, so plain pointers used within the
 * tick hold.
 */
#include "engine/core/scene.h"

#include "engine/engine.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/widgets/screen.h"

namespace vigil {

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), physics_(std::make_unique<Physics>()) {
  Object& eye = add("Main Camera");
  eye.tag = "MainCamera";
  camera_ = &eye.add<Camera>();
  screen_ = &add("Canvas").add<Screen>();
}

Scene::~Scene() = default;

Device& Scene::device() const { return engine_.device(); }
Random& Scene::random() const { return engine_.random(); }
const Input& Scene::input() const { return engine_.input(); }
void Scene::load(std::string sceneName) { engine_.loadScene(std::move(sceneName)); }

Object& Scene::add(std::string objectName, Vec2 position) {
  Object& object = *objects_.emplace_back(new Object(*this, std::move(objectName)));
  object.local_ = position;
  object.placedAt_ = ticks();
  return object;
}

Object* Scene::findWithTag(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (object->activeInHierarchy() && object->tag == tag) return object.get();
  }
  return nullptr;
}

std::vector<Object*> Scene::allWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (const auto& object : objects_) {
    if (object->activeInHierarchy() && object->tag == tag) found.push_back(object.get());
  }
  return found;
}

void Scene::tick() {
  scheduler_.beginTick();
  const bool first = ticks() == 1;
  // No control may reach a manager that has not started.
  if (!first) screen_->handleInput();
  runStartUps();
  if (first) notifyPause(false);
  fixedSteps_.each([](Component& component) { component.fixedStep(); });
  physics_->step();
  scheduler_.runDue();
  animators.each([](Animator& animator) { animator.advance(); });
  afterFrames_.each([](Component& component) { component.afterFrame(); });
  tidy();
}

void Scene::enlist(Component& component) {
  if (!component.started_) {
    // awaitsStart_ keeps a component that is hidden and shown again before its start from queueing
    // twice.
    if (!std::exchange(component.awaitsStart_, true)) awaitingStart_.emplace_back(&component);
    return;
  }
  if (component.hasFixedStep_) fixedSteps_.join(component, component.fixedStepSlot_);
  if (component.hasAfterFrame_) afterFrames_.join(component, component.afterFrameSlot_);
}

void Scene::delist(Component& component) {
  fixedSteps_.leave(component.fixedStepSlot_);
  afterFrames_.leave(component.afterFrameSlot_);
}

// A start-up may show further objects; those start in the same tick, after all that were waiting.
void Scene::runStartUps() {
  while (!awaitingStart_.empty()) {
    std::vector<Component*> batch(awaitingStart_.begin(), awaitingStart_.end());
    awaitingStart_.clear();
    // Handles of components destroyed while waiting have turned into null.
    std::erase(batch, nullptr);
    std::ranges::stable_sort(batch, {}, &Component::startOrder);
    for (Component* component : batch) {
      // Cleared even for a hidden component, so that the next showing queues it again.
      component->awaitsStart_ = false;
      if (!component->enabled_) continue;
      // Must be set before enlist(), which would otherwise queue the component again instead of
      // joining it to the step lists.
      component->started_ = true;
      enlist(*component);
      component->onStart();
    }
  }
}

void Scene::notifyPause(bool paused) {
  notifyStarted([paused](Component& component) { component.onPause(paused); });
}

void Scene::notifyEnd() { notifyStarted(&Component::onSceneEnd); }

void Scene::notifyStarted(const std::function<void(Component&)>& notice) {
  // By index, since a notice may add objects and so move the vector's storage; those added are
  // reached too.
  for (size_t i = 0; i < objects_.size(); ++i) {
    objects_[i]->eachComponent([&](Component& component) {
      if (component.enabled_ && component.started_) notice(component);
    });
  }
}

void Scene::tidy() {
  // Nothing is being visited now, so the gaps can close and the slots be renumbered.
  fixedSteps_.closeGaps();
  afterFrames_.closeGaps();
  animators.closeGaps();
  visuals.closeGaps();
  if (std::exchange(holdsDestroyed_, false))
    std::erase_if(objects_, [](const auto& object) { return object->destroyed(); });
}

}  // namespace vigil
