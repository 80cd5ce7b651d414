#include "platform/sdl/renderer.h"

namespace vigil {
namespace {

constexpr float kWidth = 1080, kLeastHeight = 1920, kMostHeight = 2400;
constexpr Color kSideBars = Color::rgb(0x0f0b1d);
// Beyond this many texels to a pixel the filter skips some, and edges turn ragged.
constexpr float kMostTexelsPerPixel = 2.2f;

using Corners = std::array<Vec2, 4>;

Vec2 sidesOf(const Corners& corners) { return {distance(corners[0], corners[1]), distance(corners[0], corners[3])}; }

// The same picture in the reduction of the page that suits the size it is shown at.
Rect reduced(const Rect& texels, Vec2 shown, const Page& page) {
  const float density = std::min(texels.w / shown.x, texels.h / shown.y);
  if (!(density > kMostTexelsPerPixel)) return texels;
  const bool isQuarter = density > 2 * kMostTexelsPerPixel;
  const float k = isQuarter ? 0.25f : 0.5f;
  return {texels.x * k + (isQuarter ? page.size.x / 2 : 0), texels.y * k + page.reductionsTop, texels.w * k,
          texels.h * k};
}

// A glyph is sharp only when its texels fall on pixels. One that is being scaled is left to glide.
void snapGlyph(Corners& corners, const Rect& texels) {
  if (distance(corners[2] - corners[0], texels.size()) > 0.05f) return;
  // Measured from a whole texel, since a list may have cut the glyph anywhere. Rounding just off the half keeps the
  // letters of a line together, where errors of arithmetic would send some up and some down.
  const auto shift = [](float pixel, float texel) {
    const float start = pixel - (texel - std::floor(texel));
    return std::floor(start + 0.513f) - start;
  };
  const Vec2 by{shift(corners[0].x, texels.x), shift(corners[0].y, texels.y)};
  for (Vec2& corner : corners) corner += by;
}

// SDL refuses a whole batch for one coordinate outside 0..1, and rounding can carry a page's edge just past that.
float shareOf(float texel, float side) { return std::clamp(texel / side, 0.f, 1.f); }

}  // namespace

Viewport Viewport::fitting(Vec2 output) {
  const float scale = std::max(std::min(output.x / kWidth, output.y / kLeastHeight), 0.01f);
  const Vec2 canvas{kWidth, std::clamp(std::round(output.y / scale), kLeastHeight, kMostHeight)};
  const Vec2 spare = (output - canvas * scale) / 2;
  return {{std::round(spare.x), std::round(spare.y)}, scale, canvas};
}

void Renderer::draw(const DrawList& list, const Viewport& viewport) {
  textures_.beginFrame();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, kSideBars.r, kSideBars.g, kSideBars.b, kSideBars.a);
  SDL_RenderClear(renderer_);
  const Vec2 size = viewport.canvas * viewport.scale;
  const SDL_Rect clip{int(viewport.corner.x), int(viewport.corner.y), int(std::lround(size.x)),
                      int(std::lround(size.y))};
  SDL_RenderSetClipRect(renderer_, &clip);
  for (size_t i = 0; i < list.size(); ++i) {
    add(list[i], viewport);
    if (i + 1 == list.size() || list[i + 1].page != list[i].page) flush(list[i].page);
  }
  textures_.endFrame();
}

void Renderer::add(const Quad& quad, const Viewport& viewport) {
  const Page& page = assets_.pages()[quad.page];
  Corners corners = quad.corners;
  for (Vec2& corner : corners) corner = corner * viewport.scale + viewport.corner;
  Rect texels = quad.texels;
  if (page.glyphs.contains(texels.corner())) {
    snapGlyph(corners, texels);
  } else if (page.reductionsTop > 0) {
    texels = reduced(texels, sidesOf(corners), page);
  }

  const uint8_t alpha = quad.color.a;
  const Color color = quad.color * Color{alpha, alpha, alpha, 255};
  const float left = shareOf(texels.x, page.size.x), right = shareOf(texels.right(), page.size.x);
  const float top = shareOf(texels.y, page.size.y), bottom = shareOf(texels.bottom(), page.size.y);
  const std::array<SDL_FPoint, 4> sources{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
  for (size_t i = 0; i < corners.size(); ++i) {
    vertices_.push_back({{corners[i].x, corners[i].y}, {color.r, color.g, color.b, color.a}, sources[i]});
  }
}

void Renderer::flush(int page) {
  const size_t indexCount = vertices_.size() / 4 * 6;
  while (indices_.size() < indexCount) {
    const int first = int(indices_.size() / 6 * 4);
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  SDL_RenderGeometry(renderer_, textures_.use(page), vertices_.data(), int(vertices_.size()), indices_.data(),
                     int(indexCount));
  vertices_.clear();
}

}  // namespace vigil
