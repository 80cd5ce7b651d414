/*
 * Draws the field in two passes. The first asks visuals for their extent, skips those out of view
 * and collects the pieces of the rest; the second paints the pieces in sorted order over the
 * background. The sort moves bare numbers, whose low bits lead back to the piece.
 */
#include "engine/graphics/visual.h"

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"

namespace vigil {
namespace {

constexpr size_t kUsuallySeen = 512;
constexpr int kArrivalBits = 24;

// Layer, order and arrival in one number, which sorts several times faster than the three.
uint64_t rankOf(Layer layer, int order, size_t arrival) {
  // Shifts the lowest int to 0, so that negative orders sort below positive ones; order 0 becomes
  // 2147483648.
  const auto fromLowest = uint64_t(int64_t(order) - std::numeric_limits<int>::min());
  // The arrival must stay below 2^24 = 16777216 or it would run into the order. It breaks ties, so
  // a plain sort keeps equal pieces in the order they were collected.
  return (uint64_t(layer) << 32 | fromLowest) << kArrivalBits | arrival;
}

}  // namespace

void Visual::onEnable() { scene().visuals.join(*this, slot_); }
void Visual::onDisable() { scene().visuals.leave(slot_); }

SpriteRenderer::SpriteRenderer(const Sprite& picture, Layer onLayer, int order) : sprite(&picture) {
  layer = onLayer;
  sortingOrder = order;
}

void SpriteRenderer::paint(Painter& painter, const Transform& toCanvas) { painter.sprite(toCanvas, *sprite, color); }

Transform pixelsToWorld(const Object& object, float blend, bool flipX) {
  // Pictures have y down and the field has y up. The camera flips y again, so an unturned sprite
  // reaches the painter upright.
  return object.drawnTransform(blend) * Transform::of({}, Vec2{flipX ? -1.f : 1.f, -1} / kPixelsPerUnit);
}

void drawField(Scene& scene, Painter& painter) {
  struct Seen {
    Visual* visual;
    size_t piece;
    Transform toCanvas;
  };
  std::vector<Seen> seen;
  std::vector<uint64_t> ranks;
  seen.reserve(kUsuallySeen);
  ranks.reserve(kUsuallySeen);
  std::vector<Visual::Piece> pieces;
  const Transform view = scene.camera().worldToCanvas(painter.blend);
  scene.visuals.each([&](Visual& visual) {
    if (!visual.visible || visual.color.a == 0) return;
    const Rect extent = visual.extent();
    const Transform toCanvas = view * pixelsToWorld(visual.object(), painter.blend, visual.flipX);
    if (extent.empty() || !painter.sees(toCanvas, extent)) return;
    pieces.clear();
    visual.addPieces(painter, toCanvas, pieces);
    for (const Visual::Piece& piece : pieces) {
      // Must come before the push below: the size is then the index that the piece will have in
      // `seen`.
      ranks.push_back(rankOf(visual.layer, piece.order, seen.size()));
      seen.push_back({&visual, piece.index, toCanvas});
    }
  });
  std::ranges::sort(ranks);

  painter.fill({}, painter.clip, scene.camera().background);
  for (const uint64_t rank : ranks) {
    const Seen& next = seen[rank % (1 << kArrivalBits)];
    next.visual->paintPiece(painter, next.toCanvas, next.piece);
  }
}

}  // namespace vigil
