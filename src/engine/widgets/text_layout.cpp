#include "engine/widgets/text_layout.h"

#include <bit>

#include "platform/fonts.h"

namespace vigil {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::u32string_view kNeverFirst = U"、。！？）」』ー…っゃゅょッャュョ";

// Takes a tag off the front of `text`, if one is there.
bool takeTag(std::string_view& text, std::optional<Color>& color) {
  if (text.starts_with(kCloseTag)) {
    text.remove_prefix(kCloseTag.size());
    color.reset();
    return true;
  }
  const size_t end = text.starts_with(kOpenTag) ? text.find('>') : std::string_view::npos;
  if (end == std::string_view::npos) return false;
  const std::optional<Color> named = parseColor(text.substr(kOpenTag.size(), end - kOpenTag.size()));
  if (!named) return false;
  text.remove_prefix(end + 1);
  color = named;
  return true;
}

char32_t takeLetter(std::string_view& text) {
  const auto lead = uint8_t(text[0]);
  const auto size = size_t(std::max(std::countl_one(lead), 1));
  if (lead >= 0x80 && (size < 2 || size > 4 || size > text.size())) {
    text.remove_prefix(1);
    return U'?';
  }
  char32_t code = size == 1 ? lead : lead & (0xffu >> (size + 1));
  for (size_t i = 1; i < size; ++i) code = code << 6 | (uint8_t(text[i]) & 0x3fu);
  text.remove_prefix(size);
  return code;
}

bool isJapanese(char32_t code) { return (code >= 0x3000 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef); }

bool mayBreakBefore(std::span<const Letter> letters, size_t i) {
  const char32_t before = letters[i - 1].code, here = letters[i].code;
  if (here == U' ' || kNeverFirst.find(here) != std::u32string_view::npos) return false;
  return before == U' ' || isJapanese(before) || isJapanese(here);
}

TextLine trimmedLine(std::span<const Letter> letters, size_t begin, size_t end) {
  while (end > begin && letters[end - 1].code == U' ') --end;
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += letters[i].advance;
  return {begin, end, width};
}

}  // namespace

std::string withoutMarkup(std::string_view text) {
  std::string plain;
  for (std::optional<Color> color; !text.empty();) {
    if (takeTag(text, color)) continue;
    plain += text[0];
    text.remove_prefix(1);
  }
  return plain;
}

std::vector<Letter> readLetters(std::string_view text, Fonts& fonts) {
  std::vector<Letter> letters;
  letters.reserve(text.size());
  for (std::optional<Color> color; !text.empty();) {
    if (takeTag(text, color)) continue;
    const char32_t code = takeLetter(text);
    letters.push_back({code, code == U'\n' ? 0 : fonts.advance(code), color});
  }
  return letters;
}

// A word that is wider than the room stays whole; its label then shrinks.
std::vector<TextLine> breakLines(std::span<const Letter> letters, float room) {
  std::vector<TextLine> lines;
  size_t begin = 0, lastBreak = 0;
  float width = 0, widthAtBreak = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].code == U'\n') {
      lines.push_back(trimmedLine(letters, begin, i));
      begin = lastBreak = i + 1;
      width = 0;
      continue;
    }
    if (i > begin && mayBreakBefore(letters, i)) {
      lastBreak = i;
      widthAtBreak = width;
    }
    width += letters[i].advance;
    if (width > room && letters[i].code != U' ' && lastBreak > begin) {
      lines.push_back(trimmedLine(letters, begin, lastBreak));
      begin = lastBreak;
      width -= widthAtBreak;
    }
  }
  if (begin < letters.size() || lines.empty()) lines.push_back(trimmedLine(letters, begin, letters.size()));
  return lines;
}

}  // namespace vigil
