#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <bit>
#include <cctype>

#include "platform/fonts.h"

namespace vigil {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
// Japanese keeps these off the start of a line, and the openers off its end.
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；！？）」』】〕〉》’”ー〜…‥々ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ!?),.:;]}";
// "各" ("each") belongs to the word after it, as an opener does.
constexpr std::u32string_view kNeverLast = U"（「『【〔〈《‘“([{各";
// Fewer letters than this do not end a paragraph of Japanese on a line of their own, as "す。" would, nor a Korean
// one on a word of its own, as "마라." would.
constexpr size_t kShortestTail = 4;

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
bool isKatakana(char32_t code) { return (code >= U'ァ' && code <= U'ヺ') || code == U'ー'; }
bool isKanji(char32_t code) { return (code >= 0x4e00 && code <= 0x9fff) || code == U'々'; }
bool isLatinOrDigit(char32_t code) { return code < 0x80 && std::isalnum(int(code)); }
bool isHangul(char32_t code) { return code >= 0xac00 && code <= 0xd7a3; }
bool isKana(char32_t code) { return (code >= U'ぁ' && code <= U'ゖ') || isKatakana(code); }
bool isWordLetter(char32_t code) { return isLatinOrDigit(code) || isHangul(code) || isKana(code) || isKanji(code); }
bool isDigit(char32_t code) { return code >= U'0' && code <= U'9'; }
bool isIn(std::u32string_view set, char32_t code) { return set.find(code) != std::u32string_view::npos; }

// "30", "+30".
bool numberBegins(std::span<const Letter> letters, size_t i) {
  const char32_t here = letters[i].code;
  return isDigit(here) || ((here == U'+' || here == U'-') && i + 1 < letters.size() && isDigit(letters[i + 1].code));
}

// The Korean "각" ("each") between a word and a number, as in "티켓 각 100장": the count belongs to that word.
bool eachBegins(std::span<const Letter> letters, size_t i) {
  return letters[i].code == U'각' && i + 2 < letters.size() && letters[i + 1].code == U' ' &&
         numberBegins(letters, i + 2);
}

// Latin and Hangul break only at blanks. Japanese breaks between letters, but not inside a word of katakana or of
// kanji ("起動時"), nor between a number and its counter ("24時間"). A number stays with the word that it counts
// ("소환권 1장", "Level +30", "レベル+30", "티켓 각 100장"), unless a mark parts them ("Diamonds, 300").
bool mayBreakBefore(std::span<const Letter> letters, size_t i) {
  const char32_t before = letters[i - 1].code, here = letters[i].code;
  if (here == U' ' || isIn(kNeverFirst, here) || isIn(kNeverLast, before)) return false;
  if (before == U' ') {
    return !(i >= 2 && isWordLetter(letters[i - 2].code) && (numberBegins(letters, i) || eachBegins(letters, i)));
  }
  if (!isJapanese(before) && !isJapanese(here)) return false;
  const bool oneWord = (isKatakana(before) && isKatakana(here)) || (isKanji(before) && isKanji(here));
  const bool counted = (isKatakana(before) || isKanji(before)) && numberBegins(letters, i);
  return !oneWord && !counted && !(isLatinOrDigit(before) && isJapanese(here));
}

size_t withoutTrailingBlanks(std::span<const Letter> letters, size_t begin, size_t end) {
  while (end > begin && letters[end - 1].code == U' ') --end;
  return end;
}

float widthOf(std::span<const Letter> letters, size_t begin, size_t end) {
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += letters[i].advance;
  return width;
}

// Where the lines of one paragraph begin: as many letters on each as fit, the first at `begin`.
std::vector<size_t> lineStarts(std::span<const Letter> letters, size_t begin, size_t end, float room) {
  std::vector<size_t> starts{begin};
  size_t lastBreak = begin;
  float width = 0, widthAtBreak = 0;
  for (size_t i = begin; i < end; ++i) {
    if (i > starts.back() && mayBreakBefore(letters, i)) {
      lastBreak = i;
      widthAtBreak = width;
    }
    width += letters[i].advance;
    if (width > room && letters[i].code != U' ' && lastBreak > starts.back()) {
      starts.push_back(lastBreak);
      width -= widthAtBreak;
    }
  }
  return starts;
}

// A last line of a few letters, broken off between two letters or holding a single Korean word, is given more by the
// line above. After a blank, a short word of any other script is as good as a long one.
void lengthenTail(std::span<const Letter> letters, std::vector<size_t>& starts, size_t end, float room) {
  if (starts.size() < 2) return;
  const size_t tail = starts.back();
  end = withoutTrailingBlanks(letters, tail, end);
  if (end - tail >= kShortestTail) return;
  const auto blank = std::find_if(letters.begin() + ptrdiff_t(tail), letters.begin() + ptrdiff_t(end),
                                  [](const Letter& letter) { return letter.code == U' '; });
  const bool loneKoreanWord = isHangul(letters[tail].code) && blank == letters.begin() + ptrdiff_t(end);
  if (letters[tail - 1].code == U' ' && !loneKoreanWord) return;
  const size_t above = starts[starts.size() - 2];
  for (size_t at = starts.back() - 1; at > above; --at) {
    if (!mayBreakBefore(letters, at) || end - at < kShortestTail) continue;
    if (widthOf(letters, at, end) <= room) starts.back() = at;
    return;
  }
}

// Evened only where it breaks at blanks: between letters, a narrower room would part a Japanese word that the rules
// keep whole.
std::vector<size_t> evenStarts(std::span<const Letter> letters, size_t begin, size_t end, float room,
                               std::vector<size_t> starts) {
  const auto atBlanks = [&](const std::vector<size_t>& breaks) {
    return std::all_of(breaks.begin() + 1, breaks.end(), [&](size_t at) { return letters[at - 1].code == U' '; });
  };
  if (!atBlanks(starts)) return starts;
  constexpr int kSteps = 16;
  float low = 0, high = room;
  for (int step = 0; step < kSteps; ++step) {
    const float middle = (low + high) / 2;
    (lineStarts(letters, begin, end, middle).size() > starts.size() ? low : high) = middle;
  }
  std::vector<size_t> even = lineStarts(letters, begin, end, high);
  return atBlanks(even) ? even : starts;
}

TextLine trimmedLine(std::span<const Letter> letters, size_t begin, size_t end) {
  end = withoutTrailingBlanks(letters, begin, end);
  return {begin, end, widthOf(letters, begin, end)};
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
std::vector<TextLine> breakLines(std::span<const Letter> letters, float room, bool even) {
  std::vector<TextLine> lines;
  for (size_t begin = 0;;) {
    if (begin == letters.size() && !lines.empty()) return lines;  // a last line feed starts no line
    const auto feed = std::find_if(letters.begin() + ptrdiff_t(begin), letters.end(),
                                   [](const Letter& letter) { return letter.code == U'\n'; });
    const auto end = size_t(feed - letters.begin());
    std::vector<size_t> starts = lineStarts(letters, begin, end, room);
    if (even && starts.size() > 1) starts = evenStarts(letters, begin, end, room, std::move(starts));
    lengthenTail(letters, starts, end, room);
    starts.push_back(end);
    for (size_t line = 0; line + 1 < starts.size(); ++line) {
      lines.push_back(trimmedLine(letters, starts[line], starts[line + 1]));
    }
    if (end == letters.size()) return lines;
    begin = end + 1;
  }
}

}  // namespace vigil
