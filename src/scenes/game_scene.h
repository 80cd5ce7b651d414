#pragma once

namespace vigil {

class Scene;

// Fills the play scene: every manager, and all that they show and use.
void buildGameScene(Scene& scene);

}  // namespace vigil
