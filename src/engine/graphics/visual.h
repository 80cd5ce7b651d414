// A Visual is anything drawn on the field. Layers are drawn in turn, and within one the larger order lies on top.
#pragma once

#include "engine/core/component.h"
#include "engine/graphics/painter.h"

namespace vigil {

enum class Layer : uint8_t { Ground, Standing, Effects, Widgets };

class Visual : public Component {
 public:
  Layer layer = Layer::Standing;
  int sortingOrder = 0;
  Color color = kWhite;
  bool flipX = false;
  // Hides the picture alone, where hiding the object would stop its routines.
  bool visible = true;

  void onEnable() override;
  void onDisable() override;

  // Both work in the picture's own pixels: y down, from the object's position.
  virtual Rect extent() const = 0;
  virtual void paint(Painter& painter, const Transform& toCanvas) = 0;

  // A visual is sorted as one piece, unless it stands for many things that each have an order of their own.
  struct Piece {
    int order;
    size_t index;
  };
  virtual void addPieces(const Painter& /*painter*/, const Transform& /*toCanvas*/, std::vector<Piece>& pieces) {
    pieces.push_back({sortingOrder, 0});
  }
  virtual void paintPiece(Painter& painter, const Transform& toCanvas, size_t /*index*/) { paint(painter, toCanvas); }

 private:
  int slot_ = -1;
};

class SpriteRenderer : public Visual {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(const Sprite& picture, Layer onLayer = Layer::Standing, int order = 0);

  const Sprite* sprite = nullptr;

  Rect extent() const override { return sprite ? sprite->bounds : Rect{}; }
  void paint(Painter& painter, const Transform& toCanvas) override;
};

// From the pixels of a picture on `object` to the field.
Transform pixelsToWorld(const Object& object, float blend, bool flipX = false);

void drawField(Scene& scene, Painter& painter);

}  // namespace vigil
