// A Widget is a rectangle on the screen or in the world, and lays out the widgets on its object's children.
// Sizes are canvas pixels with y down. Later children lie on top.
//
// A length is a number, kFit (as large as the content; the default) or kFill (what room the parent has; those in a row
// or column share what is left). The setters return the widget, so that a screen reads like its picture:
//
//   Widget& line = panel.row(16).size(kFill, 120).padding(20);
//   line.add<Image>("Icon").size(96, 96);
//
// The object's own position (100 pixels a unit, y up), scale and rotation (about the middle) move a widget without a
// new layout.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/graphics/painter.h"

namespace vigil {

inline constexpr float kFit = -1;
inline constexpr float kFill = -2;

// Where something sits in its room.
namespace at {
inline constexpr Vec2 topLeft{0, 0}, top{0.5f, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5f, 1}, bottomRight{1, 1};
}  // namespace at

class Widget : public Component {
 public:
  enum class Flow { Stack, Row, Column, Grid };

  template <class T = Widget, class... Args>
  T& add(std::string name, Args&&... args) {
    return object().addChild(std::move(name)).add<T>(std::forward<Args>(args)...);
  }
  // New children that only lay out. Rows and columns are as wide as this widget unless told otherwise.
  Widget& stack() { return add("Stack"); }
  Widget& row(float gap = 0) { return add("Row").width(kFill).flow(Flow::Row, gap); }
  Widget& column(float gap = 0) { return add("Column").width(kFill).flow(Flow::Column, gap); }
  Widget& grid(int columns, float gap = 0) { return add("Grid").width(kFill).flow(Flow::Grid, gap, columns); }
  Widget& spacer() { return add("Spacer").size(flow_ == Flow::Row ? kFill : 0, flow_ == Flow::Column ? kFill : 0); }

  Widget& size(float w, float h) { return change(size_, Vec2{w, h}); }
  Widget& width(float w) { return size(w, size_.y); }
  Widget& height(float h) { return size(size_.x, h); }
  Widget& fill() { return size(kFill, kFill); }
  // For a widget that fits its content.
  Widget& minSize(float w, float h) { return change(minSize_, Vec2{w, h}); }
  // How its children are laid out: over one another (the default), side by side, top down, or in equal cells.
  Widget& flow(Flow flow, float gap = 0, int columns = 1);
  // Where a row or column puts children that do not fill it: 0 at the start, 0.5 (the default) midway, 1 at the end.
  Widget& justify(float share) { return change(justify_, share); }
  Widget& padding(float all) { return padding(all, all, all, all); }
  Widget& padding(float x, float y) { return padding(x, y, x, y); }
  Widget& padding(float left, float top, float right, float bottom);
  // Where it sits in the room its parent gives it (the default is the centre), and a shift from there.
  Widget& align(Vec2 place, Vec2 shift = {}) { return change(align_, place).change(shift_, shift); }
  // Takes it out of the parent's flow, size and padding, to sit at a place on the parent's own rectangle.
  Widget& pin(Vec2 place, Vec2 shift = {}) { return change(pinned_, true).align(place, shift); }

  // Of this widget and all below it.
  float opacity = 1;
  bool takesInput = true;
  // Panels and controls stop a touch from reaching what lies behind them.
  bool blocksTouch = false;

  Widget* parentWidget() const { return object().parent() ? object().parent()->widget_ : nullptr; }
  // Calls `action` on each shown child widget, back to front.
  template <class Action>
  void eachChild(Action&& action) const {
    for (const Object* child : object().children()) {
      if (child->activeSelf() && child->widget_) action(*child->widget_);
    }
  }

  // These bring the layout up to date first.
  Vec2 laidOutSize();
  Rect canvasRect();
  // What is left of canvasRect() inside the lists around it and the canvas.
  Rect visibleRect();

  void onCreate() override;
  void invalidate();
  // `toCanvas` is the parent's.
  void drawTree(Painter& painter, const Transform& toCanvas, float parentOpacity);
  // The topmost widget at a canvas point that stops a touch.
  Widget* hitTree(Vec2 point, const Transform& toCanvas);

  // The pointer, for a widget that stops touches.
  virtual void pointerDown() {}
  // `clicked`: released on the widget, and not taken over by a list.
  virtual void pointerUp(bool /*clicked*/) {}

 protected:
  virtual Vec2 measureContent(float /*roomWidth*/) { return {}; }
  virtual void onArranged() {}
  // `toCanvas` takes (0, 0) to the widget's top left.
  virtual void paint(Painter& /*painter*/, const Transform& /*toCanvas*/, float /*opacity*/) {}
  // A shift of all children that needs no new layout.
  virtual Vec2 contentShift() const { return {}; }
  virtual Rect touchArea() const { return area(); }

  Rect area() const { return {0, 0, rect_.w, rect_.h}; }
  Vec2 wantedSize() const { return size_; }
  // Lays out a widget that has no parent, to sit about the origin as its alignment says.
  void layOutAsRoot();

  bool clipsChildren_ = false;

 private:
  friend class Screen;
  friend class Scroll;
  friend class WorldWidgets;

  template <class T>
  Widget& change(T& field, const T& value) {
    if (!(field == value)) invalidate();
    field = value;
    return *this;
  }

  template <class Action>
  void eachInFlow(Action&& action) const {
    eachChild([&](Widget& child) {
      if (!child.pinned_) action(child);
    });
  }

  Vec2 measure(float roomWidth);
  Vec2 measureChildren(float roomWidth);
  float fillShare(float room);
  float cellWidth(float roomWidth) const;
  void arrange(const Rect& rect);
  void placeIn(const Rect& room);
  void arrangeLine(const Rect& inner);
  void arrangeGrid(const Rect& inner);
  Widget& root();
  Transform toParent(float blend) const;
  Transform toCanvas();

  Vec2 size_{kFit, kFit}, minSize_;
  Vec2 align_ = at::centre, shift_;
  Vec2 padBefore_, padAfter_;
  Flow flow_ = Flow::Stack;
  float gap_ = 0, justify_ = 0.5f;
  int columns_ = 1;
  bool pinned_ = false;

  Rect rect_;
  Vec2 measured_;
  float measuredFor_ = -1;
  bool arranged_ = false;
};

}  // namespace vigil
