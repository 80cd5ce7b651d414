// A Label shows text with colour markup. Short of width it first shrinks, or first wraps if it is a paragraph; short of
// height it shrinks, but never below kSmallestText. It never stops a touch.
#pragma once

#include "engine/widgets/text_layout.h"
#include "engine/widgets/widget.h"

namespace vigil {

inline constexpr float kSmallestText = 26;

class Label : public Widget {
 public:
  explicit Label(std::string text = {}, float size = 36) : text_(std::move(text)), fontSize_(size) {}

  Color color = kWhite;
  Color outline = kClear;

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  void setNumber(int64_t number);
  std::string plainText() const { return withoutMarkup(text_); }

  Label& fontSize(float size);
  Label& colored(Color tint);
  Label& outlined(Color tint = Color::rgb(0x2b1d3a));
  // Where the text sits inside the label; the default is the centre.
  Label& textAt(Vec2 place);
  Label& paragraph();
  // A paragraph whose lines, where it wraps, are about as wide as each other, so that no word is left alone.
  Label& evenLines();

  // Even at the smallest size the text does not fit.
  bool overflows();
  // The letters of the text that no font can draw.
  std::u32string missingLetters();

 protected:
  Vec2 measureContent(float roomWidth) override;
  void onArranged() override { fitted_ = false; }
  void paint(Painter& painter, const Transform& toCanvas, float opacity) override;

 private:
  struct Block {
    std::vector<TextLine> lines;
    float fontSize = 0;
    Vec2 size;
  };

  const std::vector<Letter>& letters();
  Block blockAt(float size, float roomWidth);
  Block largestBlockIn(Vec2 room);
  const Block& fitted();
  void paintLetters(Painter& painter, const Transform& toCanvas, float opacity, bool asOutline);

  std::string text_;
  float fontSize_;
  Vec2 textAt_ = at::centre;
  bool paragraph_ = false;
  bool evenLines_ = false;
  std::vector<Letter> letters_;
  Block block_;
  bool fitted_ = false;
};

}  // namespace vigil
