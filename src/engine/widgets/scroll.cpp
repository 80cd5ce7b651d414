/*
 * Keeps a position between 0 and the range, which is the height by which the content exceeds the
 * view. Dragging, the wheel and coasting all move it through OffsetContent(), which clamps it and
 * calls onValueChanged. The last few drag offsets give the speed that afterFrame() uses up.
 */
#include "engine/widgets/scroll.h"

#include <numeric>

namespace vigil {
namespace {

constexpr size_t kOffsetsAveraged = 4;
constexpr float kThumbWidth = 6;
constexpr float kShortestThumb = 48;
constexpr Color kThumbColor{255, 255, 255, 70};

}  // namespace

Scroll::Scroll() {
  clipsChildren_ = true;
  blocksTouch = true;
}

void Scroll::onArranged() {
  float height = 0;
  eachInFlow([&](Widget& page) {
    page.rect_.y = 0;
    if (height == 0) height = page.rect_.h;
  });
  range_ = std::max(height - area().h, 0.f);
  position_ = std::min(position_, range_);
}

float Scroll::CaculateDeltaSize() {
  laidOutSize();
  return range_;
}

void Scroll::OffsetContent(float givenOffset) {
  const float range = CaculateDeltaSize();
  position_ = std::clamp(position_ + givenOffset, 0.f, range);
  if (onValueChanged) onValueChanged();
}

float Scroll::verticalNormalizedPosition() { return CaculateDeltaSize() > 0 ? 1 - position_ / range_ : 0; }

void Scroll::setVerticalNormalizedPosition(float value) {
  // Besides giving the old value, this brings range_ up to date for the next line.
  const float before = verticalNormalizedPosition();
  position_ = (1 - std::clamp(value, 0.f, 1.f)) * range_;
  if (onValueChanged && verticalNormalizedPosition() != before) onValueChanged();
}

void Scroll::reveal(Widget& row) {
  const Rect view = canvasRect(), wanted = row.canvasRect();
  velocity_ = 0;
  // In a view from 0 to 400, a row from 450 to 500 gives 100, and one from -30 to 20 gives -30.
  // For a row taller than the view, the minimum picks the offset that aligns the tops.
  OffsetContent(std::min(std::max(wanted.bottom() - view.bottom(), 0.f), wanted.y - view.y));
}

void Scroll::beginDrag(float y) {
  velocity_ = 0;
  offsets_.clear();
  lastY_ = y;
}

void Scroll::drag(float y) {
  offsets_.push_back(std::exchange(lastY_, y) - y);
  if (offsets_.size() > kOffsetsAveraged) offsets_.pop_front();
  OffsetContent(offsets_.back());
}

void Scroll::endDrag(float y) {
  drag(y);
  // The divisor stays 4 after a shorter drag too: offsets of 8 and 8 give a speed of 4.
  velocity_ = std::accumulate(offsets_.begin(), offsets_.end(), 0.f) / kOffsetsAveraged;
  offsets_.clear();
}

void Scroll::afterFrame() {
  if (velocity_ == 0) return;
  // Cutting off the fraction brings the list to rest: at the default loss, 5 runs down through 4,
  // 3, 2 and 1 to 0.
  velocity_ = std::trunc(velocity_ * (1 - decelration));
  OffsetContent(velocity_);
}

// The thumb runs just outside the list's right edge.
void Scroll::paint(Painter& painter, const Transform& toCanvas, float shown) {
  if (range_ <= 0) return;
  const float view = area().h;
  // A view of 400 with a range of 600 has a thumb of 160.
  const float thumb = std::max(view * view / (view + range_), kShortestThumb);
  painter.fill(toCanvas, {area().w + kThumbWidth / 2, (view - thumb) * position_ / range_, kThumbWidth, thumb},
               kThumbColor.faded(shown));
}

}  // namespace vigil
