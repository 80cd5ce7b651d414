// The Engine runs one scene at a time on a device. Whoever owns it (the window, the playtest driver) feeds its input,
// calls tick() once for every 0.02 s that pass and draw() whenever a picture is wanted.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input.h"
#include "platform/art.h"
#include "platform/device.h"

namespace vigil {

class ClipLibrary;

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  Engine(Device& device, uint64_t seed);
  ~Engine();

  // The first scene added is the one the app opens with.
  void addScene(const std::string& name, SceneBuilder builder);
  // Takes effect when the running tick ends.
  void loadScene(std::string name) { requested_ = std::move(name); }

  void tick();
  // Refills `list`. `blend` is how far the display is between the last two ticks.
  void draw(DrawList& list, float blend = 1);
  // Sends the notice and saves. The owner stops ticking and drawing meanwhile.
  void setPaused(bool paused);
  // Ends the scene in order and saves; destroying the engine without it is a kill.
  void shutDown();

  // The canvas is always kCanvasWidth wide; a taller display makes it higher.
  void setCanvasHeight(float height) { canvasHeight_ = height; }
  Vec2 canvasSize() const { return {kCanvasWidth, canvasHeight_}; }

  // None before the first tick.
  Scene* scene() const { return scene_.get(); }
  Device& device() const { return device_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  const ClipLibrary& clips() const { return *clips_; }

 private:
  void loadRequestedScene();
  void endScene();

  Device& device_;
  Random random_;
  Input input_;
  std::unique_ptr<ClipLibrary> clips_;
  std::map<std::string, SceneBuilder> builders_;
  std::optional<std::string> requested_;
  std::unique_ptr<Scene> scene_;
  float canvasHeight_ = kCanvasHeight;
  bool paused_ = false;
};

}  // namespace vigil
