/*
 * Lays out and draws the canvas tree, finds the widget under a point, and follows one press from
 * start to release. beginPress() records the widget, the list around it and the starting point;
 * continuePress() may hand the press over to the list; endPress() decides whether it was a click.
 * Every release goes through releaseWidget(), so a widget hears of it once per press.
 */
#include "engine/widgets/screen.h"

#include <ranges>

#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/scroll.h"
#include "engine/widgets/text_field.h"

namespace vigil {
namespace {

Scroll* listAround(Widget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (auto* list = dynamic_cast<Scroll*>(widget)) return list;
  }
  return nullptr;
}

void visitTree(Widget& widget, const std::function<void(Widget&)>& action) {
  action(widget);
  widget.eachChild([&](Widget& child) { visitTree(child, action); });
}

}  // namespace

Rect WorldWidgets::extent() const {
  root_.layOutAsRoot();
  return root_.rect_;
}

void WorldWidgets::paint(Painter& painter, const Transform& toCanvas) { root_.drawTree(painter, toCanvas, 1); }

void Screen::onCreate() {
  Widget::onCreate();
  align(at::topLeft);
  fitCanvas();
}

void Screen::fitCanvas() {
  const Vec2 canvas = scene().engine().canvasSize();
  size(canvas.x, canvas.y);
}

void Screen::draw(Painter& painter) {
  fitCanvas();
  layOutAsRoot();
  drawTree(painter, {}, 1);
}

std::vector<Widget*> Screen::worldRoots() const {
  std::vector<WorldWidgets*> shown;
  scene().visuals.each([&](Visual& visual) {
    if (visual.visible && typeid(visual) == typeid(WorldWidgets)) shown.push_back(static_cast<WorldWidgets*>(&visual));
  });
  // Stable, so that roots of equal order stay in the order of the visuals; hitTest() walks them
  // backwards to meet the topmost first.
  std::ranges::stable_sort(shown, {}, &Visual::sortingOrder);
  std::vector<Widget*> roots;
  for (const WorldWidgets* widgets : shown) roots.push_back(&widgets->root());
  return roots;
}

void Screen::eachWidget(const std::function<void(Widget&)>& action) {
  for (Widget* root : worldRoots()) visitTree(*root, action);
  visitTree(*this, action);
}

Widget* Screen::hitTest(Vec2 point) {
  fitCanvas();
  layOutAsRoot();
  if (Widget* hit = hitTree(point, {})) return hit;
  const Transform view = scene().camera().worldToCanvas();
  const std::vector<Widget*> roots = worldRoots();
  for (Widget* root : roots | std::views::reverse) {
    root->layOutAsRoot();
    if (Widget* hit = root->hitTree(point, view * pixelsToWorld(root->object(), 1))) return hit;
  }
  return nullptr;
}

bool Screen::pointerOverWidget() { return pressOnWidget_ || hitTest(scene().input().pointer()); }

bool Screen::wantsTyping() const { return focused_ && focused_->activeInHierarchy(); }

void Screen::handleInput() {
  const Input& input = scene().input();
  if (input.justPressed()) {
    beginPress(input.pointer());
  } else if (input.held()) {
    continuePress(input.pointer());
  } else if (input.justReleased()) {
    endPress(input.pointer());
  }
  if (input.wheel() != 0) {
    if (Scroll* list = listAround(hitTest(input.pointer()))) list->turnWheel(input.wheel());
  }
  if (!input.typed().empty() && wantsTyping()) focused_->type(input.typed());
}

void Screen::beginPress(Vec2 point) {
  Widget* hit = hitTest(point);
  pressed_ = hit;
  pressOnWidget_ = hit != nullptr;
  pressPoint_ = point;
  dragging_ = false;
  list_ = listAround(hit);
  // Anything but a field casts to null, so a press elsewhere takes the focus away.
  focus(dynamic_cast<TextField*>(hit));
  if (list_) list_->beginDrag(point.y);
  // This comes last because it can run an action, and the press must be fully recorded by then.
  if (hit) hit->pointerDown();
}

void Screen::continuePress(Vec2 point) {
  if (pressed_ && !pressed_->activeInHierarchy()) releaseWidget(false);
  if (!list_) return;
  // With the threshold at 24, a press at 300 becomes a drag at 325, not yet at 324. The widget is
  // then released without a click, and the list's first drag covers the full 25, since it counts
  // from beginDrag().
  if (!dragging_ && std::abs(point.y - pressPoint_.y) > dragThreshold) {
    dragging_ = true;
    releaseWidget(false);
  }
  if (dragging_ && list_) list_->drag(point.y);
}

// A button in the world may have walked away from under a finger that stayed still; that is a click too.
void Screen::endPress(Vec2 point) {
  if (dragging_ && list_) list_->endDrag(point.y);
  // A drag has already emptied pressed_, so it ends without a click.
  releaseWidget(pressed_ && (distance(point, pressPoint_) <= dragThreshold || hitTest(point) == pressed_));
  list_ = nullptr;
  pressOnWidget_ = false;
}

void Screen::releaseWidget(bool clicked) {
  // Emptied before the call, so that an action which leads back here finds no widget to release
  // twice.
  if (Widget* widget = std::exchange(pressed_, nullptr)) widget->pointerUp(clicked);
}

void Screen::focus(TextField* field) {
  // The old field loses the focus first, so tapping the focused field again leaves it focused.
  if (focused_) focused_->setFocused(false);
  focused_ = field;
  if (field) field->setFocused(true);
}

}  // namespace vigil
