/*
 * Turns the pages of the assets into SDL textures, with one slot for each page under the page's
 * own number. use() loads a page on demand and marks its slot; endFrame() clears the marks and
 * frees the pictures that had none. Drawing therefore belongs between beginFrame(), which brings
 * the glyphs on page 0 up to date, and endFrame().
 */
#include "platform/sdl/textures.h"

#include <SDL_image.h>

#include <utility>

namespace vigil {

SdlPtr<SDL_Surface> loadPage(const Page& page) {
  auto surface = own(IMG_Load(page.file.c_str()), "cannot read " + page.file.string());
  // Texel positions are divided by page.size and the pixels are copied unconverted, so another
  // size or layout would show the wrong parts or colours.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || Vec2{float(surface->w), float(surface->h)} != page.size) {
    throw DataError(page.file.string() + " is not the picture that the index describes");
  }
  return surface;
}

Textures::Textures(SDL_Renderer* renderer, const Assets& assets)
    : renderer_(renderer), assets_(assets), slots_(assets.pages().size()) {}

void Textures::preload() {
  for (size_t page = 0; page < slots_.size(); ++page) {
    if (!assets_.pages()[page].isPicture) use(int(page));
  }
}

// The slot keeps ownership. A picture's pointer is good only until an endFrame() that finds it
// unused.
SDL_Texture* Textures::use(int page) {
  Slot& slot = slots_[page];
  if (!slot.texture) slot.texture = load(assets_.pages()[page]);
  slot.used = true;
  return slot.texture.get();
}

SdlPtr<SDL_Texture> Textures::load(const Page& page) const {
  const auto surface = loadPage(page);
  auto texture =
      own(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h),
          "cannot make a texture of " + page.file.string());
  SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // Colours come already multiplied by their alpha, so the source is added whole and only the
  // background is scaled, by one minus alpha.
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // The software renderer has only the usual mode, in which what is translucent comes out a little dark.
  if (SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }
  return texture;
}

void Textures::beginFrame() {
  std::vector<uint32_t> pixels;
  for (const auto& [texels, coverage] : assets_.fonts().sheet().takePatches()) {
    pixels.clear();
    // Coverage fills all four bytes: 0x80 becomes 0x80808080, a half-transparent white that the
    // quad's colour then tints.
    for (const uint8_t covered : coverage.pixels) pixels.push_back(covered * 0x01010101u);
    const SDL_Rect place{int(texels.x), int(texels.y), coverage.width, coverage.height};
    SDL_UpdateTexture(use(0), &place, pixels.data(), coverage.width * int(sizeof(uint32_t)));
  }
}

void Textures::endFrame() {
  for (size_t page = 0; page < slots_.size(); ++page) {
    // The exchange must stand first, so that the mark is cleared on pages that stay loaded too.
    if (!std::exchange(slots_[page].used, false) && assets_.pages()[page].isPicture) slots_[page].texture.reset();
  }
}

}  // namespace vigil
