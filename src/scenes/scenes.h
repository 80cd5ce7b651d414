#pragma once

namespace vigil {

class Engine;

// Gives the engine the game's three scenes. It opens with "Awake", which leads through "Start" to "Game".
void registerScenes(Engine& engine);

}  // namespace vigil
