/*
 * Pairs each scene's name with the function that builds it and registers them with the engine.
 */
#include "scenes/scenes.h"

#include "engine/engine.h"
#include "scenes/core/boot_scenes.h"
#include "scenes/game_scene.h"

namespace vigil {

void registerScenes(Engine& engine) {
  engine.addScene("Awake", buildAwakeScene);
  engine.addScene("Start", buildTitleScene);
  engine.addScene("Game", buildGameScene);
}

}  // namespace vigil
