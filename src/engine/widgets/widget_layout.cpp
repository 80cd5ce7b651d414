// Layout runs in two passes: measure() asks what size a widget wants for a given width, and arrange() gives it its
// rectangle. Both remember their answer until invalidate(), so a change costs only the path down to it.
#include "engine/engine.h"
#include "engine/widgets/widget.h"

namespace vigil {

void Widget::layOutAsRoot() {
  // arranged_ survives until invalidate(), which climbs to the root from any shown descendant, so
  // this one flag answers for the whole shown tree.
  if (arranged_) return;
  const Vec2 wanted = measure(kCanvasWidth);
  // With the default centre alignment, a 200 by 100 root gets the corner (-100, -50), which puts
  // the origin in its middle.
  const Vec2 corner = shift_ - wanted * align_;
  arrange({corner.x, corner.y, wanted.x, wanted.y});
}

// A kFill length is measured as its content; only the parent knows how much more there is to fill.
Vec2 Widget::measure(float roomWidth) {
  if (size_.x >= 0 && size_.y >= 0) return size_;
  // A fixed width overrides the room offered. The clamp also keeps the width from ever equalling
  // -1, the mark for "not measured".
  roomWidth = std::max(size_.x >= 0 ? size_.x : roomWidth, 0.f);
  if (measuredFor_ == roomWidth) return measured_;
  const Vec2 pad = padBefore_ + padAfter_;
  const float inner = std::max(roomWidth - pad.x, 0.f);
  const Vec2 own = measureContent(inner);
  // A clipping widget whose height is not kFit doesn't take its size from its children, so they
  // may be larger than it is.
  const Vec2 children = clipsChildren_ && size_.y != kFit ? Vec2{} : measureChildren(inner);
  // minSize_ bears only on a side that is kFit or kFill; a fixed side ignores it.
  measured_ = {size_.x >= 0 ? size_.x : std::max({own.x + pad.x, children.x + pad.x, minSize_.x}),
               size_.y >= 0 ? size_.y : std::max({own.y + pad.y, children.y + pad.y, minSize_.y})};
  measuredFor_ = roomWidth;
  return measured_;
}

// The width of each kFill child of a row that is `room` wide.
float Widget::fillShare(float room) {
  int count = 0, filling = 0;
  float taken = 0;
  eachInFlow([&](Widget& child) {
    ++count;
    if (child.size_.x == kFill) {
      ++filling;
    } else {
      taken += child.measure(room).x;
    }
  });
  // A row 500 wide with gap 10, one child of 100 and two that fill gives each (500 - 100 - 20) / 2
  // = 190. arrangeLine() must come to the same share, or heights measured for one width would be
  // used at another.
  return filling == 0 ? 0 : std::max((room - taken - gap_ * float(count - 1)) / float(filling), 0.f);
}

float Widget::cellWidth(float roomWidth) const { return (roomWidth - gap_ * float(columns_ - 1)) / float(columns_); }

Vec2 Widget::measureChildren(float roomWidth) {
  const float share = flow_ == Flow::Row ? fillShare(roomWidth) : 0;
  const float room = flow_ == Flow::Grid ? cellWidth(roomWidth) : roomWidth;
  Vec2 largest, sum;
  int count = 0;
  eachInFlow([&](Widget& child) {
    const Vec2 wanted = child.measure(flow_ == Flow::Row && child.size_.x == kFill ? share : room);
    largest = {std::max(largest.x, wanted.x), std::max(largest.y, wanted.y)};
    sum += wanted;
    ++count;
  });
  // Leaving early when there are no children keeps count - 1 from adding a negative gap below.
  if (count == 0 || flow_ == Flow::Stack) return largest;
  if (flow_ == Flow::Row) return {sum.x + gap_ * float(count - 1), largest.y};
  if (flow_ == Flow::Column) return {largest.x, sum.y + gap_ * float(count - 1)};
  // Rows are rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
  const Vec2 cells{float(columns_), float((count + columns_ - 1) / columns_)};
  // Each cell is counted with a gap and the last gap is taken off: three columns of 100 with gap
  // 10 make 110 * 3 - 10 = 320.
  return (largest + Vec2{gap_, gap_}) * cells - Vec2{gap_, gap_};
}

void Widget::placeIn(const Rect& room) {
  const Vec2 wanted = size_.x == kFill && size_.y == kFill ? Vec2{} : measure(room.w);
  const Vec2 given{size_.x == kFill ? room.w : wanted.x, size_.y == kFill ? room.h : wanted.y};
  // The alignment shares out what is left over. A widget larger than its room leaves a negative
  // rest, so a centred one sticks out equally on both sides.
  const Vec2 corner = room.corner() + (room.size() - given) * align_ + shift_;
  arrange({corner.x, corner.y, given.x, given.y});
}

void Widget::arrange(const Rect& rect) {
  // Children are placed relative to this widget's corner, so a move without a change of size
  // leaves their rectangles valid. rect_ must still be stored before returning.
  const bool unchanged = arranged_ && rect.size() == rect_.size();
  rect_ = rect;
  if (unchanged) return;
  // Set before the children are placed, so that an invalidate() made during onArranged() is not
  // overwritten.
  arranged_ = true;
  const Rect inner{padBefore_.x, padBefore_.y, rect.w - padBefore_.x - padAfter_.x,
                   rect.h - padBefore_.y - padAfter_.y};
  if (flow_ == Flow::Grid) arrangeGrid(inner);
  if (flow_ == Flow::Row || flow_ == Flow::Column) arrangeLine(inner);
  eachChild([&](Widget& child) {
    if (child.pinned_ || flow_ == Flow::Stack) child.placeIn(child.pinned_ ? area() : inner);
  });
  onArranged();
}

void Widget::arrangeLine(const Rect& inner) {
  const bool across = flow_ == Flow::Row;
  const auto along = [across](Vec2 v) { return across ? v.x : v.y; };
  // Every child takes off one gap, though n children have only n - 1 between them; the extra gap
  // here makes up for it.
  float left = along(inner.size()) + gap_;
  int filling = 0;
  eachInFlow([&](Widget& child) {
    const bool fills = along(child.size_) == kFill;
    filling += fills;
    left -= gap_ + (fills ? 0 : along(child.measure(inner.w)));
  });
  const float share = filling > 0 ? std::max(left, 0.f) / float(filling) : 0;
  // With 200 left over and justify_ at 0.5 the first child starts 100 in. Children that fill use
  // up the rest, so justify_ then has no say.
  float cursor = along(inner.corner()) + (filling > 0 ? 0 : left * justify_);
  eachInFlow([&](Widget& child) {
    const float span = along(child.size_) == kFill ? share : along(child.measure(inner.w));
    child.placeIn(across ? Rect{cursor, inner.y, span, inner.h} : Rect{inner.x, cursor, inner.w, span});
    cursor += span + gap_;
  });
}

void Widget::arrangeGrid(const Rect& inner) {
  Vec2 cell{cellWidth(inner.w), 0};
  // All rows share the height of the tallest child, measured at the cell's width.
  eachInFlow([&](Widget& child) { cell.y = std::max(cell.y, child.measure(cell.x).y); });
  int index = 0;
  eachInFlow([&](Widget& child) {
    // In three columns, index 4 lands in column 1 of row 1, both counted from 0.
    const Vec2 corner =
        inner.corner() + (cell + Vec2{gap_, gap_}) * Vec2{float(index % columns_), float(index / columns_)};
    child.placeIn({corner.x, corner.y, cell.x, cell.y});
    ++index;
  });
}

}  // namespace vigil
