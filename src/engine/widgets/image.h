// An Image shows a sprite: stretched if it has a border, otherwise as large as fits without distortion.
#pragma once

#include "engine/widgets/widget.h"

namespace vigil {

class Image : public Widget {
 public:
  Image() = default;
  explicit Image(const Sprite& picture, Color tint = kWhite) : sprite(&picture), color(tint) {}
  // A plain rectangle.
  explicit Image(Color tint) : color(tint), plain_(true) {}

  // Changing these needs no new layout, so an image is given its size and does not take its sprite's.
  const Sprite* sprite = nullptr;
  Color color = kWhite;
  // How much of it shows, from the left: a bar.
  float fillAmount = 1;
  // Fills the whole rectangle with the sprite and cuts off what is left over.
  bool covers = false;

  void setSprite(std::string_view name);

 protected:
  void paint(Painter& painter, const Transform& toCanvas, float opacity) override;
  void paintSprite(Painter& painter, const Transform& toCanvas, const Sprite& picture, Color tint) const;

 private:
  bool plain_ = false;
};

}  // namespace vigil
