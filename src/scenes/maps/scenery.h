// One layer of a map, drawn as a single visual: thousands of tufts and trees need no objects of their own.
#pragma once

#include <vector>

#include "engine/graphics/visual.h"
#include "platform/data.h"

namespace vigil {

// In field units.
inline constexpr Rect kMapArea{-26, -38, 52, 76};

class Scenery : public Visual {
 public:
  enum class Kind { Ground, Props, Lights };

  // Checks that every picture exists, so that a faulty map stops the start and not a journey.
  Scenery(Data map, Kind kind) : map_(std::move(map)), kind_(kind) {}

  void onCreate() override;
  void onDisable() override;
  Rect extent() const override;
  void paint(Painter& painter, const Transform& toCanvas) override;
  void addPieces(const Painter& painter, const Transform& toCanvas, std::vector<Piece>& pieces) override;
  void paintPiece(Painter& painter, const Transform& toCanvas, size_t index) override;

  // On the field: the drawn bounds of the props marked `kept_off`, such as a stall, which nobody stands in.
  std::vector<Rect> keptOff();

 private:
  struct Item {
    const Sprite* sprite;  // none for a plain rectangle
    Rect area;
    Transform place;
    Rect bounds;
    Color tint;
    bool keptOff = false;
  };

  std::vector<Data> entries(std::string_view list) const;
  void layOut();
  void layOutGround(Random& dice);
  void scatter(const Data& entry, Random& dice);
  void stroke(const Data& path, float width, Color tint);
  void put(const Sprite* sprite, const Rect& area, const Transform& place, Color tint, bool keptOff = false);
  template <class Action>
  void eachInView(const Painter& painter, const Transform& toCanvas, Action&& action);
  void paintItem(Painter& painter, const Transform& toCanvas, const Item& item) const;

  Data map_;
  Kind kind_;
  std::vector<Item> items_;
};

}  // namespace vigil
