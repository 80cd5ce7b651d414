/*
 * Places widgets inside one another and carries that placement out to the canvas for drawing, for
 * touches and for callers that ask for a rectangle. Each widget's rectangle is relative to its
 * parent, so transforms are multiplied from the root down. Drawing goes back to front and hit
 * testing front to back over the same tree. laidOutSize() and canvasRect() run the layout first,
 * but drawTree() and hitTree() use the rectangles as they stand, so the root must be laid out
 * before them.
 */
#include "engine/widgets/widget.h"

#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/screen.h"

namespace vigil {
namespace {

// How far a badge or a close button may stick out of its parent and still be drawn when the parent is not.
constexpr float kOverhang = 100;

}  // namespace

void Widget::onCreate() {
  object().widget_ = this;
  invalidate();
}

Widget& Widget::flow(Flow flow, float gap, int columns) {
  // At least one column, because cellWidth() divides by the count.
  return change(flow_, flow).change(gap_, gap).change(columns_, std::max(columns, 1));
}

Widget& Widget::padding(float left, float top, float right, float bottom) {
  return change(padBefore_, Vec2{left, top}).change(padAfter_, Vec2{right, bottom});
}

// A hidden widget is no part of its parent's layout; showing it invalidates the parent.
void Widget::invalidate() {
  // The widget is marked before activeSelf() is tested, so a hidden one still forgets its own
  // layout while its parents keep theirs.
  for (Widget* widget = this; widget; widget = widget->activeSelf() ? widget->parentWidget() : nullptr) {
    widget->arranged_ = false;
    widget->measuredFor_ = -1;
  }
}

Widget& Widget::root() {
  Widget* parent = parentWidget();
  return parent ? parent->root() : *this;
}

Vec2 Widget::laidOutSize() {
  root().layOutAsRoot();
  return rect_.size();
}

Transform Widget::toParent(float blend) const {
  if (!parentWidget()) return Transform::of(rect_.corner(), {1, 1});
  // Position is in units with y up: (1, 2) moves the middle 100 pixels right and 200 up, which is
  // y - 200 here.
  const Vec2 middle = rect_.centre() + object().drawnLocalPosition(blend) * Vec2{kPixelsPerUnit, -kPixelsPerUnit};
  const Vec2 scale = object().scale();
  // The canvas's y runs down, so a turn that is counter-clockwise on the screen is clockwise here.
  if (const float turn = -object().rotation(); turn != 0)
    return Transform::of(middle, scale, turn) * Transform::of(-rect_.size() / 2, {1, 1});
  // Scaling keeps the middle in place: 200 wide about x = 300 at scale 0.5 starts at 250 and ends
  // at 350.
  return Transform::of(middle - rect_.size() * scale / 2, scale);
}

Transform Widget::toCanvas() {
  if (Widget* parent = parentWidget())
    return parent->toCanvas() * Transform::of(parent->contentShift(), {1, 1}) * toParent(1);
  if (this == &scene().screen()) return toParent(1);
  return scene().camera().worldToCanvas() * pixelsToWorld(object(), 1) * toParent(1);
}

Rect Widget::canvasRect() {
  root().layOutAsRoot();
  return toCanvas().boundsOf(area());
}

Rect Widget::visibleRect() {
  const Vec2 canvas = scene().engine().canvasSize();
  Rect seen = canvasRect().clippedTo({0, 0, canvas.x, canvas.y});
  for (Widget* around = parentWidget(); around && !seen.empty(); around = around->parentWidget()) {
    if (around->clipsChildren_) seen = seen.clippedTo(around->canvasRect());
  }
  return seen;
}

void Widget::drawTree(Painter& painter, const Transform& parentToCanvas, float parentOpacity) {
  const float shown = parentOpacity * opacity;
  const Transform own = parentToCanvas * toParent(painter.blend);
  // Returning here skips the children too, so one that sticks out further than kOverhang vanishes
  // with its parent.
  if (shown <= 0 || !painter.sees(own, area().grown(kOverhang, kOverhang))) return;
  paint(painter, own, shown);
  const Rect outerClip = painter.clip;
  if (clipsChildren_) painter.clip = own.boundsOf(area()).clippedTo(outerClip);
  const Transform content = own * Transform::of(contentShift(), {1, 1});
  if (!painter.clip.empty()) eachChild([&](Widget& child) { child.drawTree(painter, content, shown); });
  // The painter is shared, so siblings drawn next need the outer clip back.
  painter.clip = outerClip;
}

Widget* Widget::hitTree(Vec2 point, const Transform& parentToCanvas) {
  if (!takesInput) return nullptr;
  const Transform own = parentToCanvas * toParent(1);
  const Vec2 local = own.undo(point);
  const float overhang = clipsChildren_ ? 0 : kOverhang;
  if (!area().grown(overhang, overhang).contains(local)) return nullptr;
  const Transform content = own * Transform::of(contentShift(), {1, 1});
  const std::vector<Object*>& children = object().children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!(*child)->activeSelf() || !(*child)->widget_) continue;
    if (Widget* hit = (*child)->widget_->hitTree(point, content)) return hit;
  }
  // Children were asked first because they lie on top. Null lets the caller try the sibling
  // behind.
  return blocksTouch && touchArea().contains(local) ? this : nullptr;
}

}  // namespace vigil
