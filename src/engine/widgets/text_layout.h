// Text as letters and lines: UTF-8 with <color=#rrggbbaa>...</color> markup, broken to fit a width.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace vigil {

class Fonts;

struct Letter {
  char32_t code;
  float advance;               // in ems
  std::optional<Color> color;  // from the markup
};

struct TextLine {
  size_t begin, end;
  float width;  // in ems
};

std::string withoutMarkup(std::string_view text);
std::vector<Letter> readLetters(std::string_view text, Fonts& fonts);
// Breaks at line feeds, and where a line would be wider than `room` ems: at a blank, or between Japanese letters
// where the rules of Japanese allow it. `even`: the lines that a written line breaks into are about as wide as each
// other, in the least room in which it breaks into no more of them.
std::vector<TextLine> breakLines(std::span<const Letter> letters, float room, bool even = false);

}  // namespace vigil
