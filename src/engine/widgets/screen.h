// The Screen is the root of the widgets on the canvas. It hands the pointer to the widget under it, on the screen or
// in the world, and to the list around that widget once the pointer has moved far enough to be a drag.
#pragma once

#include "engine/graphics/visual.h"
#include "engine/widgets/widget.h"

namespace vigil {

class Scroll;
class TextField;

// Shows the widget on the same object in the world, with its alignment point on the object's position.
class WorldWidgets : public Visual {
 public:
  explicit WorldWidgets(Widget& root) : root_(root) { layer = Layer::Widgets; }
  Widget& root() const { return root_; }

  Rect extent() const override;
  void paint(Painter& painter, const Transform& toCanvas) override;

 private:
  Widget& root_;
};

// Makes `object` a widget in the world: a bar, a bubble, a button over someone's head. Its parent must not be a widget.
template <class T = Widget, class... Args>
T& addWorldWidget(Object& object, Args&&... args) {
  T& widget = object.add<T>(std::forward<Args>(args)...);
  object.add<WorldWidgets>(widget);
  return widget;
}

class Screen : public Widget {
 public:
  // In canvas pixels.
  float dragThreshold = 24;
  // Hears the name of every control that was clicked, after the control has acted.
  std::function<void(const std::string&)> onClicked;

  // What a touch at this point would land on; none for the field.
  Widget* hitTest(Vec2 point);
  // The pointer is on a widget, or its press began on one.
  bool pointerOverWidget();
  bool wantsTyping() const;
  // Calls `action` on every shown widget in the order of drawing: those in the world, then those on the screen.
  void eachWidget(const std::function<void(Widget&)>& action);

  void onCreate() override;
  void handleInput();
  void draw(Painter& painter);

 private:
  void fitCanvas();
  std::vector<Widget*> worldRoots() const;
  void beginPress(Vec2 point);
  void continuePress(Vec2 point);
  void endPress(Vec2 point);
  void releaseWidget(bool clicked);
  void focus(TextField* field);

  Handle<Widget> pressed_;
  Handle<Scroll> list_;
  Handle<TextField> focused_;
  Vec2 pressPoint_;
  bool pressOnWidget_ = false;
  bool dragging_ = false;
};

}  // namespace vigil
