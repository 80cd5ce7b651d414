/*
 * Reads the text into letters, finds the largest size at which they fit, and paints them glyph by
 * glyph. Letters and the fitted block are made on demand and kept: a new text drops both, a new
 * arrangement only the block. The block's lines are index ranges into the letters, so the two must
 * come from the same text.
 */
#include "engine/widgets/label.h"

#include "platform/assets.h"

namespace vigil {
namespace {

// In ems.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.99f;

constexpr float kShrinkStep = 2;
constexpr float kEndless = 1e9f;
// Rounding in the layout must not wrap a text that was measured to fit.
constexpr float kTolerance = 0.5f;

float brightness(Color color) { return (0.3f * color.r + 0.59f * color.g + 0.11f * color.b) / 255; }

// Deep red or blue would drown in a dark outline, so such ink is lightened, keeping its hue.
Color legible(Color ink, Color outline) {
  constexpr float kDarkest = 0.56f;
  const float own = brightness(ink);
  if (outline.a == 0 || brightness(outline) > kDarkest || own >= kDarkest) return ink;
  // Here own is below 0.56, so the share is positive and its divisor is not zero. Pure blue has
  // 0.11: the share is 0.45 / 0.89 = 0.51, and the ink becomes about (128, 128, 255).
  const auto lifted = [share = (kDarkest - own) / (1 - own)](uint8_t part) {
    return uint8_t(part + (255 - part) * share);
  };
  return {lifted(ink.r), lifted(ink.g), lifted(ink.b), ink.a};
}

bool fits(Vec2 size, Vec2 room) { return size.x <= room.x + kTolerance && size.y <= room.y + kTolerance; }

}  // namespace

void Label::setText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  letters_.clear();
  fitted_ = false;
  // A label of fixed size keeps its place whatever it says, so it is only fitted again, without a
  // new layout.
  const bool sizedByText = wantedSize().x == kFit || wantedSize().y == kFit;
  if (sizedByText) invalidate();
}

void Label::setNumber(int64_t number) { setText(std::to_string(number)); }

Label& Label::fontSize(float size) {
  if (std::exchange(fontSize_, size) != size) invalidate();
  return *this;
}

Label& Label::colored(Color tint) {
  color = tint;
  return *this;
}

Label& Label::outlined(Color tint) {
  outline = tint;
  return *this;
}

Label& Label::textAt(Vec2 place) {
  textAt_ = place;
  return *this;
}

Label& Label::paragraph() {
  paragraph_ = true;
  invalidate();
  return *this;
}

Label& Label::evenLines() {
  evenLines_ = true;
  return paragraph();
}

const std::vector<Letter>& Label::letters() {
  if (letters_.empty()) letters_ = readLetters(text_, assets().fonts());
  return letters_;
}

Label::Block Label::blockAt(float size, float roomWidth) {
  Block block{breakLines(letters(), (roomWidth + kTolerance) / size, evenLines_), size};
  for (const TextLine& line : block.lines) block.size.x = std::max(block.size.x, line.width * size);
  block.size.y = float(block.lines.size()) * kLineHeight * size;
  return block;
}

// Tries the text unwrapped at each size first, then wrapped at the room's width; a paragraph goes
// straight to wrapping. From 31 the sizes are 31, 29, 27 and 26, the last held at the smallest. If
// even that does not fit, it is returned all the same, and overflows() reports it.
Label::Block Label::largestBlockIn(Vec2 room) {
  const float smallest = std::min(fontSize_, kSmallestText);
  Block block;
  for (const float wrapAt : {kEndless, room.x}) {
    if (paragraph_ && wrapAt == kEndless) continue;
    for (float size = fontSize_; block.fontSize != smallest; size -= kShrinkStep) {
      block = blockAt(std::max(size, smallest), wrapAt);
      if (fits(block.size, room)) return block;
    }
    // The failed pass left the smallest size in the block, which would end the wrapped pass before
    // its first try.
    if (wrapAt == kEndless) block = {};
  }
  return block;
}

Vec2 Label::measureContent(float roomWidth) {
  return largestBlockIn({roomWidth, wantedSize().y >= 0 ? wantedSize().y : kEndless}).size;
}

const Label::Block& Label::fitted() {
  if (!std::exchange(fitted_, true)) block_ = largestBlockIn(area().size());
  return block_;
}

bool Label::overflows() {
  const Vec2 room = laidOutSize();
  return !text_.empty() && !fits(fitted().size, room);
}

std::u32string Label::missingLetters() {
  std::u32string missing;
  for (const Letter& letter : letters()) {
    if (letter.code > U' ' && !assets().fonts().has(letter.code)) missing += letter.code;
  }
  return missing;
}

void Label::paint(Painter& painter, const Transform& toCanvas, float shown) {
  // The whole outline goes first, so that no letter's outline covers its neighbour.
  if (outline.a > 0) paintLetters(painter, toCanvas, shown, true);
  paintLetters(painter, toCanvas, shown, false);
}

void Label::paintLetters(Painter& painter, const Transform& toCanvas, float shown, bool asOutline) {
  const Block& block = fitted();
  const float em = block.fontSize;
  Fonts& fonts = painter.assets().fonts();
  // The spare height is shared out by textAt_.y. One line of size 36 in a height of 100 leaves 100
  // - 45 = 55; at 0.5 the baseline lies at 27.5 + 35.64 = 63.14.
  Vec2 pen{0, (area().h - block.size.y) * textAt_.y + kBaseline * em};
  for (const TextLine& line : block.lines) {
    pen.x = (area().w - line.width * em) * textAt_.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Letter& letter = letters_[i];
      const Glyph glyph = fonts.glyph(letter.code, em, asOutline);
      const Rect place{pen.x + glyph.bounds.x * em, pen.y + glyph.bounds.y * em, glyph.bounds.w * em,
                       glyph.bounds.h * em};
      // The alpha of the label's color is applied in the fade below, to outlines and marked-up
      // letters as well.
      const Color ink = asOutline ? outline : legible(letter.color.value_or(color.withAlpha(1)), outline);
      painter.texels(toCanvas, place, glyph.page, glyph.texels, ink.faded(shown * color.a / 255));
      pen.x += letter.advance * em;
    }
    pen.y += kLineHeight * em;
  }
}

}  // namespace vigil
