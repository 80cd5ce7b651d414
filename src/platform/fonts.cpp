#include "platform/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <unordered_map>

#include "platform/data.h"

namespace vigil {
namespace {

// In the order they are asked for a letter.
constexpr std::array kFontFiles = {"Mplus2-Bold.otf", "NanumSquareRoundB.ttf"};
constexpr float kOutlineEms = 0.1f;
// The Hangul face's bold is lighter than the main one's by this much.
constexpr float kHangulThickeningEms = 0.025f;
// Larger glyphs are magnified, so that a few headings cannot fill the sheet.
constexpr float kLargestEm = 128;
// One clear pixel inside a glyph's texels and one around them keep its neighbours out of the filter's reach.
constexpr int kMargin = 2;

struct Letter {
  FT_Face face = nullptr;
  FT_UInt index = 0;  // 0 is the face's box for a missing letter
  float advance = 0;
};

Coverage withMargin(const FT_Bitmap& bitmap, int margin) {
  Coverage shape{int(bitmap.width) + 2 * margin, int(bitmap.rows) + 2 * margin};
  shape.pixels.resize(size_t(shape.width * shape.height));
  for (int y = 0; y < int(bitmap.rows); ++y) {
    std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width, &shape.pixels[(y + margin) * shape.width + margin]);
  }
  return shape;
}

// Stamps a disc on every pixel. Unlike a stroked outline, this cannot turn a small counter inside out.
Coverage grown(const Coverage& shape, float radius) {
  Coverage result = shape;
  const int reach = int(std::ceil(radius));
  const int count = int(shape.pixels.size());
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int weight = int(256 * std::clamp(radius + 1 - std::hypot(float(dx), float(dy)), 0.f, 1.f));
      if (weight == 0) continue;
      // The margin is wider than the reach, so nothing wraps from one row into the next.
      const int shift = dy * shape.width + dx;
      for (int i = std::max(0, -shift); i < std::min(count, count - shift); ++i) {
        result.pixels[i + shift] = std::max(result.pixels[i + shift], uint8_t(shape.pixels[i] * weight >> 8));
      }
    }
  }
  return result;
}

}  // namespace

struct Fonts::Cache {
  explicit Cache(Rect area) : sheet(area) {}
  ~Cache() { FT_Done_FreeType(library); }

  const Letter& letter(char32_t code);
  Glyph rasterise(const Letter& letter, float em, bool outline);
  Rect place(const Coverage& shape);

  FT_Library library = nullptr;
  std::vector<FT_Face> faces;
  std::unordered_map<char32_t, Letter> letters;
  std::unordered_map<uint64_t, Glyph> glyphs;  // with bounds in pixels
  GlyphSheet sheet;
  float pixelScale = 1;
  int generation = 0;
};

const Letter& Fonts::Cache::letter(char32_t code) {
  const auto [entry, isNew] = letters.try_emplace(code);
  Letter& found = entry->second;
  if (!isNew) return found;
  found.face = faces.front();
  for (const FT_Face face : faces) {
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) continue;
    // The Hangul face lists every syllable but leaves the rare ones empty.
    if (face != faces.front() && face->glyph->outline.n_points == 0) continue;
    found = {face, index};
    break;
  }
  if (code >= U' ' && FT_Load_Glyph(found.face, found.index, FT_LOAD_NO_SCALE) == 0) {
    found.advance = float(found.face->glyph->advance.x) / found.face->units_per_EM;
  }
  return found;
}

Glyph Fonts::Cache::rasterise(const Letter& letter, float em, bool outline) {
  const FT_GlyphSlot slot = letter.face->glyph;
  if (letter.advance == 0 || FT_Set_Char_Size(letter.face, 0, FT_F26Dot6(em * 64), 72, 72) != 0 ||
      FT_Load_Glyph(letter.face, letter.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  if (letter.face != faces.front()) FT_Outline_Embolden(&slot->outline, FT_Pos(em * kHangulThickeningEms * 64));
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0 || slot->bitmap.width == 0) return {};
  const float radius = outline ? em * kOutlineEms : 0;
  const int margin = kMargin + int(std::ceil(radius));
  const Coverage shape = withMargin(slot->bitmap, margin);
  const Rect texels = place(outline ? grown(shape, radius) : shape);
  const Rect bounds{float(slot->bitmap_left - margin), float(-slot->bitmap_top - margin), texels.w, texels.h};
  return {0, texels.grown(-1, -1), bounds.grown(-1, -1)};
}

Rect Fonts::Cache::place(const Coverage& shape) {
  if (const auto texels = sheet.add(shape)) return *texels;
  sheet.clear();
  glyphs.clear();
  ++generation;
  return sheet.add(shape).value();
}

Fonts::Fonts(const std::filesystem::path& folder, Rect area) : cache_(std::make_unique<Cache>(area)) {
  if (FT_Init_FreeType(&cache_->library) != 0) throw std::runtime_error("cannot start FreeType");
  for (const char* file : kFontFiles) {
    const std::string path = folder / file;
    if (FT_New_Face(cache_->library, path.c_str(), 0, &cache_->faces.emplace_back()) != 0) {
      throw DataError(path + ": cannot be read");
    }
  }
}

Fonts::~Fonts() = default;

bool Fonts::has(char32_t letter) { return cache_->letter(letter).index != 0; }

float Fonts::advance(char32_t letter) { return cache_->letter(letter).advance; }

Glyph Fonts::glyph(char32_t letter, float size, bool outline) {
  const float wanted = size * cache_->pixelScale;
  if (!(wanted >= 1)) return {};
  const int halfPixels = int(std::lround(std::min(wanted, kLargestEm) * 2));
  const uint64_t key = uint64_t(letter) << 32 | uint64_t(halfPixels) << 1 | outline;
  auto entry = cache_->glyphs.find(key);
  if (entry == cache_->glyphs.end()) {
    const Glyph made = cache_->rasterise(cache_->letter(letter), halfPixels / 2.f, outline);
    entry = cache_->glyphs.emplace(key, made).first;
  }
  // Dividing by the size that was asked for, not the rounded one, puts each texel on exactly one pixel.
  const float em = std::min(wanted, kLargestEm);
  const auto& [page, texels, bounds] = entry->second;
  return {page, texels, {bounds.x / em, bounds.y / em, bounds.w / em, bounds.h / em}};
}

int Fonts::generation() const { return cache_->generation; }

void Fonts::setPixelScale(float scale) { cache_->pixelScale = scale; }

GlyphSheet& Fonts::sheet() { return cache_->sheet; }

}  // namespace vigil
