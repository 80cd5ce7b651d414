// The pages of the assets as textures. Each is loaded when it is first drawn; pictures go again once they are unused.
#pragma once

#include <vector>

#include "platform/assets.h"
#include "platform/sdl/sdl.h"

namespace vigil {

SdlPtr<SDL_Surface> loadPage(const Page& page);

class Textures {
 public:
  Textures(SDL_Renderer* renderer, const Assets& assets);

  // Loads all but the pictures, so that no frame has to wait for them.
  void preload();
  SDL_Texture* use(int page);
  // Copies the glyphs that are new to their texture.
  void beginFrame();
  void endFrame();

 private:
  struct Slot {
    SdlPtr<SDL_Texture> texture;
    bool used = false;
  };

  SdlPtr<SDL_Texture> load(const Page& page) const;

  SDL_Renderer* renderer_;
  const Assets& assets_;
  std::vector<Slot> slots_;
};

}  // namespace vigil
