#include "engine/graphics/visual.h"

#include <tuple>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"

namespace vigil {

void Visual::onEnable() { scene().visuals.join(*this, slot_); }
void Visual::onDisable() { scene().visuals.leave(slot_); }

SpriteRenderer::SpriteRenderer(const Sprite& picture, Layer onLayer, int order) : sprite(&picture) {
  layer = onLayer;
  sortingOrder = order;
}

void SpriteRenderer::paint(Painter& painter, const Transform& toCanvas) { painter.sprite(toCanvas, *sprite, color); }

Transform pixelsToWorld(const Object& object, float blend, bool flipX) {
  return object.drawnTransform(blend) * Transform::of({}, Vec2{flipX ? -1.f : 1.f, -1} / kPixelsPerUnit);
}

void drawField(Scene& scene, Painter& painter) {
  struct Seen {
    Layer layer;
    Visual::Piece piece;
    size_t arrival;
    Visual* visual;
    Transform toCanvas;
  };
  std::vector<Seen> seen;
  seen.reserve(256);
  std::vector<Visual::Piece> pieces;
  const Transform view = scene.camera().worldToCanvas(painter.blend);
  scene.visuals.each([&](Visual& visual) {
    if (!visual.visible || visual.color.a == 0) return;
    const Rect extent = visual.extent();
    const Transform toCanvas = view * pixelsToWorld(visual.object(), painter.blend, visual.flipX);
    if (extent.empty() || !painter.sees(toCanvas, extent)) return;
    pieces.clear();
    visual.addPieces(painter, toCanvas, pieces);
    for (const Visual::Piece& piece : pieces) seen.push_back({visual.layer, piece, seen.size(), &visual, toCanvas});
  });
  std::ranges::sort(seen, {}, [](const Seen& s) { return std::tuple(s.layer, s.piece.order, s.arrival); });

  painter.fill({}, painter.clip, scene.camera().background);
  for (const Seen& s : seen) s.visual->paintPiece(painter, s.toCanvas, s.piece.index);
}

}  // namespace vigil
