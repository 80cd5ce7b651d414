/*
 * Turns the text of a colour into a Color, or into none if its length, its first character or a
 * digit is wrong.
 */
#include "platform/geometry.h"

#include <charconv>

namespace vigil {

std::optional<Color> parseColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  uint32_t hex = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) return Color::rgb(hex);
  // For "#11223344", the shift leaves 0x112233 for the colour and the low byte 0x44 becomes the
  // alpha.
  Color color = Color::rgb(hex >> 8);
  color.a = uint8_t(hex);
  return color;
}

}  // namespace vigil
