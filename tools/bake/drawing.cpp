/*
 * Turns the text of one SVG into trimmed pixel cutouts, through a cache. bakeDrawing reads the
 * layout on every run but rasterises only when the cache has no entry for the key. Cached bytes
 * carry no names, so writer and reader must agree on the order: the whole drawing, then its parts
 * as the layout lists them. Units and heroes also get a large portrait, cached under a key of its
 * own and sized from the first cutout.
 */
#include "bake/drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>

namespace vigil::bake {
namespace {

// Raise this whenever the same file would give other pixels, so that caches forget the old ones.
constexpr int kRasterVersion = 2;
// No cache key contains this value, so changing it takes effect on cached drawings only with a
// higher kRasterVersion.
constexpr float kLargestIcon = 160;
// This one is part of the portrait's key, so a new value makes new portraits by itself.
constexpr float kPortraitSide = 256;
// The field is seldom shown at its full size, and would not fit the texture budget at it.
constexpr float kFieldScale = 0.75f;
// The eye rests on the fighters, and never on a flash or a patch of grass.
constexpr float kFighterScale = 0.85f, kSoftScale = 0.6f;
// Clear pixels left around a trimmed shape, so that its edge stays smooth when it is turned or halved.
constexpr float kClearMargin = 2;

class Svg {
 public:
  Svg(const std::string& text, Vec2 size) : size_(size) {
    g_autoptr(GError) error = nullptr;
    handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle_) throw std::runtime_error(error->message);
  }

  void setStyle(const std::string& css) {
    rsvg_handle_set_stylesheet(handle_.get(), reinterpret_cast<const guint8*>(css.data()), css.size(), nullptr);
  }

  // One element by its "#id", or all of them.
  Image render(const char* element, float scale) const {
    // Rounded up so that the last partial pixel is kept: 101 units at 0.85 are 85.85, hence 86
    // pixels.
    Image image(int(std::ceil(size_.x * scale)), int(std::ceil(size_.y * scale)));
    // Cairo draws straight into image.pixels, which start out clear. The surface owns no memory
    // and must be gone before the image is handed on.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * 4);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, scale, scale);
    // In the drawing's own units, since cairo_scale already accounts for the scale.
    const RsvgRectangle viewport{0, 0, size_.x, size_.y};
    g_autoptr(GError) error = nullptr;
    const bool drawn = rsvg_handle_render_layer(handle_.get(), cairo, element, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!drawn) throw std::runtime_error(error->message);
    return image;
  }

 private:
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
  Vec2 size_;
};

// Cuts away the clear edges and gives the bounds in drawing units relative to `origin`. With scale
// 0.75 and origin 50, a kept left edge at pixel 30 becomes 30 / 0.75 - 50 = -10. Clipping to the
// image keeps the margin from reaching pixels that do not exist.
Cutout trim(const Image& image, Vec2 origin, float scale) {
  const Rect kept = image.inkedArea().grown(kClearMargin, kClearMargin).clippedTo(image.area());
  const Rect bounds{kept.x / scale - origin.x, kept.y / scale - origin.y, kept.w / scale, kept.h / scale};
  return {"", bounds, bounds, image.cropped(kept)};
}

Cutout plainDrawing(const Svg& svg, const Layout& layout, float scale) {
  const Rect canvas{-layout.origin.x, -layout.origin.y, layout.size.x, layout.size.y};
  // A drawing with a border ignores `scale` and is not trimmed, so its pixels cover the whole
  // canvas one to one.
  if (layout.border > 0) return {"", canvas, canvas, svg.render(nullptr, 1)};
  Cutout cutout = trim(svg.render(nullptr, scale), layout.origin, scale);
  // The bounds stay trimmed, but the frame goes back to the full canvas, so the drawing's nominal
  // size survives the trimming.
  cutout.frame = canvas;
  return cutout;
}

std::string styleAtRest(const Layout& layout) {
  std::string css;
  for (const Layout::Part& part : layout.parts) {
    // `!important` lets the rule win over a display value in the drawing's own styles.
    if (part.hidden || part.id == "breath") css += fmt::format("[id=\"{}\"] {{ display: none !important }}", part.id);
  }
  return css;
}

// Leaves the resting style set on `svg`, so whatever is rendered from it afterwards lacks the
// hidden parts.
Cutout rigIcon(Svg& svg, const Layout& layout) {
  svg.setStyle(styleAtRest(layout));
  Cutout icon = trim(svg.render(nullptr, 1), layout.origin, 1);
  // Sized by the trimmed shape, not the canvas: 400 by 200 gives 160 / 400 = 0.4 and a fresh
  // rendering from the vectors. A shape that is already small enough stays at scale 1.
  const float scale = kLargestIcon / std::max(icon.bounds.w, icon.bounds.h);
  return scale < 1 ? trim(svg.render(nullptr, scale), layout.origin, scale) : icon;
}

// For the panels that show one creature large.
Cutout portrait(const std::string& text, const Layout& layout, Rect icon) {
  Svg svg(text, layout.size);
  svg.setStyle(styleAtRest(layout));
  // Unlike the icon this may enlarge: a longer side of 128 units gives scale 2.
  const float scale = kPortraitSide / std::max(icon.w, icon.h);
  return trim(svg.render(nullptr, scale), layout.origin, scale);
}

std::vector<Cutout> rasterise(const std::string& text, const Layout& layout, float scale) {
  Svg svg(text, layout.size);
  if (layout.parts.empty()) return {plainDrawing(svg, layout, scale)};
  std::vector<Cutout> cutouts;
  for (const Layout::Part& part : layout.parts) {
    // Each part is measured from its own pivot instead of the drawing's origin.
    cutouts.push_back(trim(svg.render(('#' + part.id).c_str(), scale), part.pivot, scale));
  }
  // Made last, because its style would leave the hidden parts' own cutouts blank, yet placed
  // first, where bakeDrawing looks for the whole drawing.
  cutouts.insert(cutouts.begin(), rigIcon(svg, layout));
  return cutouts;
}

// What comes before each cutout's pixels in the cache.
struct Header {
  // Stored as raw memory. If these fields change, raise kRasterVersion, or old entries will be
  // read with the wrong layout.
  Rect bounds, frame;
  int width, height;
};

std::string serialise(const std::vector<Cutout>& cutouts) {
  std::string bytes;
  for (const auto& [name, bounds, frame, image] : cutouts) {
    const Header header{bounds, frame, image.width, image.height};
    bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * sizeof(uint32_t));
  }
  return bytes;
}

// Takes one cutout off the front of `bytes` and moves the view past it, so successive calls walk
// through the entry. Each length is checked before copying, and a short entry throws.
Cutout takeCutout(std::string_view& bytes, std::string name) {
  const auto take = [&](void* target, size_t count) {
    if (count > bytes.size()) throw std::runtime_error("its entry in the cache is damaged");
    std::memcpy(target, bytes.data(), count);
    bytes.remove_prefix(count);
  };
  Header header;
  take(&header, sizeof header);
  Image image(header.width, header.height);
  take(image.pixels.data(), image.pixels.size() * sizeof(uint32_t));
  return {std::move(name), header.bounds, header.frame, std::move(image)};
}

float scaleOf(const std::string& name) {
  if (isIn(name, {"ui/", "icons/", "pictures/"})) return 1;
  if (isIn(name, {"effects/", "ground/"})) return kSoftScale;
  return isIn(name, {"units/", "heroes/", "gear/", "skins/"}) ? kFighterScale : kFieldScale;
}

}  // namespace

// Plain prefix matching, so the closing slash matters: "ui/" does not match "uikit/a".
bool isIn(const std::string& name, std::initializer_list<const char*> folders) {
  return std::ranges::any_of(folders, [&](const char* folder) { return name.starts_with(folder); });
}

Drawing bakeDrawing(const std::string& name, const std::string& svg, const Cache& cache) {
  const float scale = scaleOf(name);
  // The digest covers the version, the scale and the whole text, so moving a drawing to a folder
  // with another scale also renews it.
  Drawing drawing{name, digest(fmt::format("{} {} {}", kRasterVersion, scale, svg)),
                  readLayout(svg, name.starts_with("gear/"))};
  const std::string stored = cache.fetch(drawing.key, [&] { return serialise(rasterise(svg, drawing.layout, scale)); });
  std::string_view rest = stored;
  drawing.cutouts.push_back(takeCutout(rest, name));
  for (const Layout::Part& part : drawing.layout.parts)
    drawing.cutouts.push_back(takeCutout(rest, name + '#' + part.id));
  if (isIn(name, {"units/", "heroes/"})) {
    // Built on the drawing's key, so whatever renews the drawing renews its portrait too.
    const std::string large = cache.fetch(digest(fmt::format("{} {}", drawing.key, kPortraitSide)), [&] {
      return serialise({portrait(svg, drawing.layout, drawing.cutouts[0].bounds)});
    });
    rest = large;
    drawing.cutouts.push_back(takeCutout(rest, "pictures/" + name));
  }
  return drawing;
}

}  // namespace vigil::bake
