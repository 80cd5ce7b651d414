// The index has one record on each line, with tabs between its words. A rectangle is x, y, width and height.
//
//   page    FILE WIDTH HEIGHT IS_PICTURE REDUCTIONS_TOP GLYPH_RECT
//   sprite  NAME PAGE TEXELS_RECT BOUNDS_RECT FRAME_RECT BORDER
//   rig     NAME COUNT {ATTRIBUTE VALUE} COUNT {PART PIVOT_X PIVOT_Y PARENT HIDDEN}
//   end
#include "bake/atlas.h"

#include <fmt/format.h>

#include "bake/packer.h"

namespace vigil::bake {
namespace {

constexpr int kPageSide = 4096;
constexpr int kGlyphRows = 576;
// The most rows of art that leave the first page room for its reductions and the glyphs.
constexpr int kScreenRows = 2560;
constexpr size_t kTextureBudget = 96 << 20;

// Around each cutout its edge is repeated, so that the filter never reaches a neighbour.
struct Spacing {
  int cellFor(int pixels) const { return (pixels + 2 * rim + grid - 1) / grid * grid; }

  int rim, grid;
};

constexpr Spacing kTight{1, 1};
// No two cells share a pixel of a reduction.
constexpr Spacing kReducible{2, 4};

struct Entry {
  const Drawing* drawing;
  const Cutout* cutout;
  int x = 0, y = 0;
};

struct Page {
  std::string file;
  std::vector<Entry> entries;
  int width = kPageSide, height = 0;
  bool isPicture = false;
  int reductionsTop = 0;
  Rect glyphs;
  int rim = 0;
};

bool isOnScreens(const Cutout& cutout) {
  const bool isWhole = cutout.name.find('#') == std::string::npos;
  return isIn(cutout.name, {"ui/", "icons/"}) || (isWhole && isIn(cutout.name, {"units/", "heroes/", "gear/"}));
}

// Moves as many entries as fit onto a page, tallest first.
Page pack(std::vector<Entry>& entries, int rows, Spacing spacing) {
  std::ranges::stable_sort(entries, std::greater{}, [](const Entry& entry) { return entry.cutout->image.height; });
  Packer packer(kPageSide, rows);
  std::vector<Entry> left;
  Page page{.rim = spacing.rim};
  for (const Entry& entry : entries) {
    const Image& image = entry.cutout->image;
    if (const auto place = packer.add(spacing.cellFor(image.width), spacing.cellFor(image.height))) {
      page.entries.push_back({entry.drawing, entry.cutout, place->x + page.rim, place->y + page.rim});
    } else {
      left.push_back(entry);
    }
  }
  page.height = packer.rowsUsed();
  entries = std::move(left);
  return page;
}

// Icons are often shown far smaller than they are drawn, so this page also holds itself at a half and a quarter.
Page packScreens(std::vector<Entry>& entries) {
  Page page = pack(entries, kScreenRows, kReducible);
  page.file = "screens.png";
  page.reductionsTop = page.height;
  const int glyphsTop = page.height + page.height / 4 + page.rim;
  page.height = std::max(page.height + page.height / 2, glyphsTop + kGlyphRows);
  page.glyphs = {kPageSide / 2.f + page.rim, float(glyphsTop), kPageSide / 2.f - page.rim,
                 float(page.height - glyphsTop)};
  return page;
}

Page picturePage(const Entry& entry) {
  std::string file = entry.cutout->name + ".png";
  std::ranges::replace(file, '#', '-');
  return {file, {entry}, entry.cutout->image.width, entry.cutout->image.height, true};
}

std::vector<Page> arrange(const std::vector<Drawing>& drawings, const Drawing& white) {
  std::vector<Entry> screens{{&white, &white.cutouts[0]}}, field;
  std::vector<Page> pictures;
  for (const Drawing& drawing : drawings) {
    for (const Cutout& cutout : drawing.cutouts) {
      if (isIn(cutout.name, {"pictures/"})) {
        pictures.push_back(picturePage({&drawing, &cutout}));
      } else {
        (isOnScreens(cutout) ? screens : field).push_back({&drawing, &cutout});
      }
    }
  }
  std::vector<Page> pages{packScreens(screens)};
  if (!screens.empty()) throw std::runtime_error("the icons and the widget kit no longer fit one texture");
  // Fighters and props are drawn in turn, so a second page would cost a draw call at every change between the two.
  pages.push_back(pack(field, kPageSide, kTight));
  pages.back().file = "field.png";
  if (!field.empty()) throw std::runtime_error("the field's drawings no longer fit one texture");
  pages.insert(pages.end(), pictures.begin(), pictures.end());
  return pages;
}

// All that can be loaded at once: the pages that stay, and the largest picture.
void checkBudget(const std::vector<Page>& pages) {
  size_t staying = 0, picture = 0;
  for (const Page& page : pages) {
    const size_t bytes = size_t(page.width) * page.height * sizeof(uint32_t);
    if (page.isPicture) {
      picture = std::max(picture, bytes);
    } else {
      staying += bytes;
    }
  }
  if (staying + picture > kTextureBudget) {
    fmt::print(stderr, "warning: the textures take {} MB of {}\n", (staying + picture) >> 20, kTextureBudget >> 20);
  }
}

std::string paint(const Page& page) {
  Image image(page.width, page.height);
  for (const Entry& entry : page.entries) image.paste(entry.cutout->image, entry.x, entry.y, page.rim);
  if (const int top = page.reductionsTop) {
    image.repeatHalved({0, 0, kPageSide, float(top)}, 0, top);
    image.repeatHalved({0, float(top), kPageSide / 2, top / 2.f}, kPageSide / 2, top);
  }
  return image.toPng();
}

std::string keyOf(const Page& page) {
  std::string recipe = fmt::format("{} {}", page.height, page.reductionsTop);
  for (const auto& [drawing, cutout, x, y] : page.entries) {
    recipe += fmt::format(" {} {} {} {}", cutout->name, drawing->key, x, y);
  }
  return digest(recipe);
}

std::string words(Rect rect) { return fmt::format("{}\t{}\t{}\t{}", rect.x, rect.y, rect.w, rect.h); }

std::string describe(const Page& page, size_t number) {
  std::string text = fmt::format("page\t{}\t{}\t{}\t{:d}\t{}\t{}\n", page.file, page.width, page.height, page.isPicture,
                                 page.reductionsTop, words(page.glyphs));
  for (const auto& [drawing, cutout, x, y] : page.entries) {
    const Rect texels{float(x), float(y), float(cutout->image.width), float(cutout->image.height)};
    text += fmt::format("sprite\t{}\t{}\t{}\t{}\t{}\t{}\n", cutout->name, number, words(texels), words(cutout->bounds),
                        words(cutout->frame), drawing->layout.border);
  }
  return text;
}

std::string describe(const Drawing& drawing) {
  const Layout& layout = drawing.layout;
  std::string text = fmt::format("rig\t{}\t{}", drawing.name, layout.attributes.size());
  for (const auto& [name, value] : layout.attributes) text += fmt::format("\t{}\t{}", name, value);
  text += fmt::format("\t{}", layout.parts.size());
  for (const Layout::Part& part : layout.parts) {
    const Vec2 pivot = part.pivot - layout.origin;
    text += fmt::format("\t{}\t{}\t{}\t{}\t{:d}", part.id, pivot.x, pivot.y, part.parent, part.hidden);
  }
  return text + '\n';
}

Drawing whiteSquare() {
  Image image(4, 4);
  std::ranges::fill(image.pixels, 0xffffffff);
  const Rect bounds{-2, -2, 4, 4};
  return {.cutouts = {{"white", bounds, bounds, image}}};
}

}  // namespace

void writeAtlas(const std::vector<Drawing>& drawings, Output& output) {
  const Drawing white = whiteSquare();
  const std::vector<Page> pages = arrange(drawings, white);
  checkBudget(pages);
  inParallel(pages.size(), [&](size_t i) {
    output.update("art/" + pages[i].file, keyOf(pages[i]), [&] { return paint(pages[i]); });
  });

  std::string index;
  for (size_t i = 0; i < pages.size(); ++i) index += describe(pages[i], i);
  for (const Drawing& drawing : drawings) index += describe(drawing);
  index += "end\n";
  output.update("art/index.txt", digest(index), [&] { return index; });
}

}  // namespace vigil::bake
