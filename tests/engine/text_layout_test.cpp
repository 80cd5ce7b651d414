#include "engine/widgets/text_layout.h"

#include <gtest/gtest.h>

namespace vigil {
namespace {

// Each letter one em wide, so that the room is a count of letters.
std::vector<std::u32string> linesOf(std::u32string_view text, float room, bool even = false) {
  std::vector<Letter> letters;
  for (const char32_t code : text) letters.push_back({code, code == U'\n' ? 0.0f : 1.0f, {}});
  std::vector<std::u32string> lines;
  for (const TextLine& line : breakLines(letters, room, even)) {
    std::u32string shown;
    for (size_t i = line.begin; i < line.end; ++i) shown += letters[i].code;
    lines.push_back(shown);
  }
  return lines;
}

std::string utf8(const std::vector<std::u32string>& lines) {
  std::string joined;
  for (const std::u32string& line : lines) {
    for (const char32_t code : line) {
      if (code < 0x80) {
        joined += char(code);
      } else if (code < 0x800) {
        joined += {char(0xc0 | code >> 6), char(0x80 | (code & 0x3f))};
      } else {
        joined += {char(0xe0 | code >> 12), char(0x80 | (code >> 6 & 0x3f)), char(0x80 | (code & 0x3f))};
      }
    }
    joined += '|';
  }
  return joined;
}

TEST(TextLayoutTest, LinesBreakWhereTheLanguageAllows) {
  const struct {
    std::u32string_view text;
    float room;
    std::vector<std::u32string> lines;
  } cases[] = {
      // Latin and Hangul break at blanks, never inside a word.
      {U"one two three", 8, {U"one two", U"three"}},
      {U"Enhancement", 5, {U"Enhancement"}},
      {U"몬스터 상점을 열어 주겠다", 8, {U"몬스터 상점을", U"열어 주겠다"}},
      {U"first\nsecond", 20, {U"first", U"second"}},
      {U"", 5, {U""}},
      // Japanese breaks between letters.
      {U"あいうえおかきくけこ", 5, {U"あいうえお", U"かきくけこ"}},
      // ... but no closing mark, small kana or long vowel starts a line, and no opening mark ends one.
      {U"あいうえおかきくけ、さしすせそ", 9, {U"あいうえおかきく", U"け、さしすせそ"}},
      {U"あいうえおかきくけ。さしすせそ", 9, {U"あいうえおかきく", U"け。さしすせそ"}},
      {U"あいうえおかきくけっさしすせそ", 9, {U"あいうえおかきく", U"けっさしすせそ"}},
      {U"あいうえお!かきくけこさしす", 5, {U"あいうえ", U"お!かきく", U"けこさしす"}},
      {U"あいうえ「かきく」けこさしす", 5, {U"あいうえ", U"「かきく」", U"けこさしす"}},
      // A word of katakana or of kanji and a number with its counter stay whole.
      {U"あいうモンスターです", 5, {U"あいう", U"モンスター", U"です"}},
      {U"前回起動時のコピー", 4, {U"前回起動時", U"のコピー"}},
      {U"あいう残り24時間です", 6, {U"あいう残り", U"24時間です"}},
      // A paragraph does not end on a letter or two.
      {U"レベルが上がるとSPを獲得します。", 15, {U"レベルが上がるとSPを獲得", U"します。"}},
      {U"あいうえおかきくけこさしす。\nたちつてと", 12, {U"あいうえおかきくけこ", U"さしす。", U"たちつてと"}},
      // Unless the line above has none to spare.
      {U"あいうえおか。", 3, {U"あいう", U"えお", U"か。"}},
      // After a blank a short last word is as good as any, but for a Korean one.
      {U"あいうえお かき", 6, {U"あいうえお", U"かき"}},
      {U"one two three four", 14, {U"one two three", U"four"}},
      {U"절대로 포기하지 마라.", 9, {U"절대로", U"포기하지 마라."}},
      {U"가나다 라마바사 아자", 9, {U"가나다", U"라마바사 아자"}},
      {U"가나다 라마바사 아자차카", 9, {U"가나다 라마바사", U"아자차카"}},
      {U"가나다라마바사 아자", 9, {U"가나다라마바사", U"아자"}},
      // A number stays with the word that it counts, unless a mark parts them.
      {U"고급 소환권 1장", 7, {U"고급", U"소환권 1장"}},
      // ... also where 각 ("each") stands between them, but not where 각 begins a word.
      {U"다이아몬드 티켓 각 100장", 10, {U"다이아몬드", U"티켓 각 100장"}},
      {U"티켓 각 100장", 6, {U"티켓 각 100장"}},
      {U"가나다 각각 100장", 6, {U"가나다", U"각각 100장"}},
      {U"Max Level +30", 10, {U"Max", U"Level +30"}},
      {U"Diamonds, 300 Stones", 10, {U"Diamonds,", U"300 Stones"}},
      {U"ガーディアン最大レベル+30、スキル", 11, {U"ガーディアン最大", U"レベル+30、スキル"}},
      {U"あいう各チケット100枚", 9, {U"あいう", U"各チケット100枚"}},
      {U"あいう各チケット", 5, {U"あいう", U"各チケット"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8(linesOf(c.text, c.room)), utf8(c.lines)) << utf8({std::u32string(c.text)});
  }
}

// Where a text wraps at blanks, its lines are made about as wide as each other; one that fits stays as it is written.
TEST(TextLayoutTest, EvenLinesLeaveNoWordAlone) {
  const struct {
    std::u32string_view text;
    float room;
    std::vector<std::u32string> lines;
  } cases[] = {
      {U"The night will go on,", 18, {U"The night", U"will go on,"}},
      {U"The night will go on,\nunless you choose otherwise.",
       18,
       {U"The night", U"will go on,", U"unless you choose", U"otherwise."}},
      // Between letters they stay as the language's rules break them.
      {U"あいうえおかきくけこさ", 10, {U"あいうえおかき", U"くけこさ"}},
      {U"first\nsecond", 20, {U"first", U"second"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8(linesOf(c.text, c.room, true)), utf8(c.lines)) << utf8({std::u32string(c.text)});
  }
}

}  // namespace
}  // namespace vigil
