// Draws a frame's quads, one call for each run of them on the same texture.
#pragma once

#include "platform/sdl/textures.h"

namespace vigil {

// Where the canvas lies on the output: as large as fits, centred, and taller than usual if there is room.
struct Viewport {
  static Viewport fitting(Vec2 output);

  Vec2 corner;
  float scale;
  Vec2 canvas;
};

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, const Assets& assets)
      : renderer_(renderer), assets_(assets), textures_(renderer, assets) {}

  void preload() { textures_.preload(); }
  void draw(const DrawList& list, const Viewport& viewport);

 private:
  void add(const Quad& quad, const Viewport& viewport);
  void flush(int page);

  SDL_Renderer* renderer_;
  const Assets& assets_;
  Textures textures_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace vigil
