/*
 * Declares the builders of the start-up scene and the title scene.
 */
#pragma once

namespace vigil {

class Scene;

void buildAwakeScene(Scene& scene);
void buildTitleScene(Scene& scene);

}  // namespace vigil
