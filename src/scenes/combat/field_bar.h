// A bar over a fighter's head: a dark capsule with the fill inside it, as one widget, since a fight shows dozens.
#pragma once

#include "engine/widgets/image.h"

namespace vigil {

class FieldBar : public Image {
 public:
  FieldBar(Color fill, float rim) : Image(fill), rim_(rim) {}

  void onCreate() override;

 protected:
  void paint(Painter& painter, const Transform& toCanvas, float shown) override;

 private:
  void paintCapsule(Painter& painter, const Transform& toCanvas, const Rect& room, Color tint) const;

  float rim_;
};

}  // namespace vigil
