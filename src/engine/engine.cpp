/*
 * Ties one scene at a time to the device: each tick takes input, lets the cloud client deliver,
 * runs the scene, then carries out a requested change of scene and commits the preferences. The
 * first scene added is the one that opens, and without a scene a tick only tries to load one.
 */
#include "engine/engine.h"

#include "engine/graphics/clip.h"
#include "engine/graphics/visual.h"
#include "engine/widgets/screen.h"
#include "platform/cloud/cloud_client.h"
#include "platform/preferences.h"

namespace vigil {

Engine::Engine(Device& device, uint64_t seed)
    : device_(device), random_(seed), clips_(std::make_unique<ClipLibrary>(device.assets)) {}

Engine::~Engine() = default;

void Engine::addScene(const std::string& name, SceneBuilder builder) {
  if (builders_.empty()) requested_ = name;
  builders_[name] = std::move(builder);
}

void Engine::tick() {
  if (!scene_) {
    loadRequestedScene();
  } else {
    input_.beginTick();
    device_.cloud.deliver();
    scene_->tick();
    // The change waits until the scene's tick has returned, so none of its code is still running
    // when it is freed.
    loadRequestedScene();
  }
  device_.preferences.commit();
}

// A new scene runs its first tick at once, so that it is never drawn before its start-up.
void Engine::loadRequestedScene() {
  if (!requested_) return;
  const std::string name = *std::exchange(requested_, std::nullopt);
  const SceneBuilder& build = builders_.at(name);
  // The old scene must go first: a Manager claims `instance` only while that is empty.
  endScene();
  scene_ = std::make_unique<Scene>(*this, name);
  build(*scene_);
  scene_->tick();
}

void Engine::endScene() {
  if (scene_) scene_->notifyEnd();
  scene_.reset();
}

void Engine::draw(DrawList& list, float blend) {
  list.clear();
  if (!scene_) return;
  Painter painter(list, device_.assets, canvasSize(), blend);
  drawField(*scene_, painter);
  scene_->screen().draw(painter);
}

void Engine::setPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused || !scene_) return;
  if (paused && input_.held()) input_.release(input_.pointer());
  scene_->notifyPause(paused);
  // Commits here, without waiting for the next tick to do it.
  device_.preferences.commit();
}

void Engine::shutDown() {
  endScene();
  device_.preferences.commit();
}

}  // namespace vigil
