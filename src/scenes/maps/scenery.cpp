/*
 * Turns one layer of a map's data into a flat list of placed pictures and paints those in view.
 * The list is filled on first need, by a draw or by keptOff(), and emptied when the layer is
 * disabled; an empty list is what tells that laying out is due. Items are kept in the layer's own
 * pixels with y downwards, while the map data and the results of keptOff() are in field units.
 * Ground and lights paint as a whole, but props are handed out as separate pieces so that they can
 * be sorted by height.
 */
#include "scenes/maps/scenery.h"

#include "game/core/presentation/sorting_order.h"
#include "platform/assets.h"

namespace vigil {
namespace {

// Added to a path's whole width, so 0.08 of a unit shows on each side.
constexpr float kPathEdge = 0.16f;
constexpr int kMostScattered = 5000;
constexpr int kTriesForAClearPlace = 100;

// The field's y points up and the picture's down, hence the minus; addPieces() undoes it.
Vec2 toPixels(Vec2 point) { return point * Vec2{kPixelsPerUnit, -kPixelsPerUnit}; }

// Corners come as left, low, right, high: [-3, 2, 5, 6] becomes a Rect at (-3, 2) that is 8 wide
// and 4 high.
Rect readArea(const Data& corners) {
  const float left = corners.at(0).asFloat(), low = corners.at(1).asFloat();
  return {left, low, corners.at(2).asFloat() - left, corners.at(3).asFloat() - low};
}

// An entry either lists its places under `at`, which uses no dice, or scatters `count` of them
// over `area`, keeping out of `clear`.
std::vector<Vec2> placesOf(const Data& entry, Random& dice) {
  std::vector<Vec2> places;
  if (entry.has("at")) {
    for (const Data& point : entry["at"].items()) places.push_back(point.asVec2());
    return places;
  }
  const Rect area = readArea(entry["area"]);
  const Rect clear = entry.has("clear") ? readArea(entry["clear"]) : Rect{};
  for (int left = entry["count"].asInt(0, kMostScattered); left > 0; --left) {
    // A place that finds no clear point within the tries is dropped, so `count` is an upper limit
    // and a `clear` that covers the area cannot hang the loop.
    for (int tries = 0; tries < kTriesForAClearPlace; ++tries) {
      const Vec2 point = area.centre() + dice.offset(area.w / 2, area.h / 2);
      if (clear.contains(point)) continue;
      places.push_back(point);
      break;
    }
  }
  return places;
}

// A pair is a range to draw from; a single number s gives {s, s}, and no `scale` at all gives {1,
// 1}.
Vec2 scaleRangeOf(const Data& entry) {
  if (entry.has("scale") && entry["scale"].isArray()) return entry["scale"].asVec2();
  return Vec2{1, 1} * entry.floatOr("scale", 1);
}

const char* listOf(Scenery::Kind kind) {
  return kind == Scenery::Kind::Ground ? "decals" : kind == Scenery::Kind::Props ? "props" : "lights";
}

}  // namespace

void Scenery::onCreate() {
  layer = kind_ == Kind::Ground ? Layer::Ground : kind_ == Kind::Props ? Layer::Standing : Layer::Effects;
  // Beneath the rings, shadows and effects of the same layer.
  sortingOrder = std::numeric_limits<int>::min();
  // Looks up the pictures of the entries only; those that stroke() uses for paths are not checked
  // here.
  for (const Data& entry : entries(listOf(kind_))) {
    if (!assets().findSprite(entry["sprite"].asString())) entry.fail("there is no such picture");
  }
}

// Only the map in play holds its scenery.
void Scenery::onDisable() {
  Visual::onDisable();
  // The next draw or keptOff() lays everything out again, and the fixed seed gives the same
  // result.
  items_ = {};
}

Rect Scenery::extent() const { return Transform::of({}, toPixels({1, 1})).boundsOf(kMapArea); }

std::vector<Data> Scenery::entries(std::string_view list) const {
  return map_.has(list) ? map_[list].items() : std::vector<Data>{};
}

// With dice of its own, so that a map always looks the same and drawing it changes no draw of the game.
void Scenery::layOut() {
  // Seeded by kind, 1 to 3, so the layers do not repeat each other's draws. Within a layer the
  // entries share the dice: a changed count or order shifts the draws of the entries after it.
  Random dice(uint64_t(kind_) + 1);
  if (kind_ == Kind::Ground) return layOutGround(dice);
  for (const Data& entry : entries(listOf(kind_))) scatter(entry, dice);
}

void Scenery::layOutGround(Random& dice) {
  const auto scatterDecals = [&](bool over) {
    for (const Data& entry : entries("decals")) {
      if (entry.boolOr("over", false) == over) scatter(entry, dice);
    }
  };
  // Items are painted in the order they are put, so the plain ground must come first and the
  // decals marked `over` last.
  put(nullptr, extent(), {}, map_["ground"].asColor());
  scatterDecals(false);
  // All edges go down before any fill, so that where paths cross no edge cuts through the other
  // path.
  for (const Data& path : entries("paths")) stroke(path, path["width"].asFloat() + kPathEdge, path["edge"].asColor());
  for (const Data& path : entries("paths")) stroke(path, path["width"].asFloat(), path["color"].asColor());
  scatterDecals(true);
}

void Scenery::scatter(const Data& entry, Random& dice) {
  const Sprite& sprite = assets().sprite(entry["sprite"].asString());
  const Color tint = entry.has("tint") ? entry["tint"].asColor() : kWhite;
  const Vec2 scales = scaleRangeOf(entry);
  // A negative x scale mirrors the picture.
  const Vec2 facing{entry.boolOr("flip", false) ? -1.f : 1.f, 1};
  const float turn = entry.floatOr("rot", 0);
  const bool keptOff = entry.boolOr("kept_off", false);
  for (const Vec2 place : placesOf(entry, dice)) {
    put(&sprite, sprite.bounds, Transform::of(toPixels(place), facing * dice.real(scales.x, scales.y), turn), tint,
        keptOff);
  }
}

// A band for each stretch, and a disc at each bend to round it.
void Scenery::stroke(const Data& path, float width, Color tint) {
  const Sprite& disc = assets().sprite("ground/path_bend");
  const float across = width * kPixelsPerUnit;
  std::optional<Vec2> last;
  for (const Data& data : path["points"].items()) {
    const Vec2 point = toPixels(data.asVec2());
    put(&disc, disc.bounds, Transform::of(point, Vec2{across, across} / disc.frame.w), tint);
    if (last) {
      const Sprite& band = assets().sprite("ground/path_band");
      const Vec2 along = normalized(point - *last);
      // The x axis runs along the stretch, the y axis at right angles to it, and the origin is its
      // middle. A stretch of 300 pixels with a band picture 100 wide scales x by 3. The thickness
      // is scaled by the disc's width, so that band and disc match.
      const Transform place{along * (distance(point, *last) / band.frame.w),
                            Vec2{-along.y, along.x} * (across / disc.frame.w), lerp(*last, point, 0.5f)};
      put(&band, band.bounds, place, tint);
    }
    last = point;
  }
}

void Scenery::put(const Sprite* sprite, const Rect& area, const Transform& place, Color tint, bool keptOff) {
  // The bounds are worked out once here, as eachInView() tests them for every item at each draw.
  items_.push_back({sprite, area, place, place.boundsOf(area), tint, keptOff});
}

std::vector<Rect> Scenery::keptOff() {
  // May be asked for before the first draw, when nothing is laid out yet.
  if (items_.empty()) layOut();
  const Transform toField = pixelsToWorld(object(), 1);
  std::vector<Rect> found;
  for (const Item& item : items_) {
    if (item.keptOff) found.push_back(toField.boundsOf(item.bounds));
  }
  return found;
}

template <class Action>
void Scenery::eachInView(const Painter& painter, const Transform& toCanvas, Action&& action) {
  if (items_.empty()) layOut();
  // The clip is brought back into the layer's pixels, so that each item needs only an overlap test
  // and no transform of its own.
  const Vec2 corner = toCanvas.undo(painter.clip.corner());
  const Vec2 size = toCanvas.undo(painter.clip.corner() + painter.clip.size()) - corner;
  const Rect view{corner.x, corner.y, size.x, size.y};
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].bounds.overlaps(view)) action(i);
  }
}

void Scenery::paint(Painter& painter, const Transform& toCanvas) {
  eachInView(painter, toCanvas, [&](size_t i) { paintItem(painter, toCanvas, items_[i]); });
}

void Scenery::addPieces(const Painter& painter, const Transform& toCanvas, std::vector<Piece>& pieces) {
  if (kind_ != Kind::Props) return Visual::addPieces(painter, toCanvas, pieces);
  eachInView(painter, toCanvas, [&](size_t i) {
    // Sorted by the prop's origin, turned back from pixels to field height. The piece carries its
    // index in items_, so the list must not change before paintPiece() reads it.
    pieces.push_back({orderAtHeight(0, -items_[i].place.origin.y / kPixelsPerUnit), i});
  });
}

void Scenery::paintPiece(Painter& painter, const Transform& toCanvas, size_t index) {
  if (kind_ != Kind::Props) return paint(painter, toCanvas);
  paintItem(painter, toCanvas, items_[index]);
}

void Scenery::paintItem(Painter& painter, const Transform& toCanvas, const Item& item) const {
  if (item.sprite) {
    // The visual's own colour multiplies each item's tint, so one change of it tints the whole
    // layer.
    painter.sprite(toCanvas * item.place, *item.sprite, item.tint * color);
  } else {
    painter.fill(toCanvas * item.place, item.area, item.tint * color);
  }
}

}  // namespace vigil
