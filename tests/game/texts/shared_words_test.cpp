// One thing has one name: the words that the texts share are held to one spelling in each language.
#include <gtest/gtest.h>

#include <regex>

#include "game/texts/text_table.h"
#include "platform/assets.h"

namespace vigil {
namespace {

// Gives two views of the same texts: tableOf() loads them into the table the game's code reads,
// while textsOf() goes through the JSON files directly and so can tell where each text stands.
class SharedWordsTest : public testing::Test {
 protected:
  TextTable tableOf(int languageCode) const {
    TextTable table;
    table.load(assets, languageCode);
    return table;
  }

  // Every text that a language's own files hold, each with where it is.
  std::vector<std::pair<std::string, std::string>> textsOf(std::string_view tag) const {
    std::vector<std::pair<std::string, std::string>> texts;
    const Data file = assets.data(fmt::format("texts/{}.json", tag));
    for (const auto& [array, elements] : file["arrays"].members()) {
      // The place is written as array and number, such as textInfo/0, the form in which the
      // exceptions below name it.
      for (const auto& [number, text] : elements.members()) texts.emplace_back(array + '/' + number, text.asString());
    }
    for (const char* part : {"fields", "labels"}) {
      for (const auto& [name, text] : file[part].members()) texts.emplace_back(name, text.asString());
    }
    for (const std::string& path : assets.dataFiles("texts/extra")) {
      // An extra file holds all languages under each name, so the tag picks the text here and not
      // the file.
      for (const auto& [name, text] : assets.data(path).members()) texts.emplace_back(name, text[tag].asString());
    }
    return texts;
  }

  Assets assets{Assets::besideExecutable()};
};

TEST_F(SharedWordsTest, EachCostumeHasOneNameWhereverItIsNamed) {
  const TextTable korean = tableOf(language::kKorean);
  for (const int code : {language::kEnglish, language::kKorean, language::kJapanese}) {
    const TextTable texts = tableOf(code);
    const auto costume = [&texts](int number) { return texts.label(fmt::format("costume{}", number)); };
    // Costumes count from 1 and the list from 0: costume1 is compared with element 0 and with the
    // label avatar01.
    for (int number = 1; number <= 4; ++number) {
      // English leaves the names of the costume screen blank.
      for (const std::string& name :
           {texts.pc_avatarTextList[number - 1], texts.label(fmt::format("avatar0{}", number))}) {
        if (!name.empty()) {
          EXPECT_EQ(name, costume(number)) << code;
        }
      }
    }
    EXPECT_EQ(texts.label("dia1000Arvatar"), "+ " + costume(3)) << code;
    EXPECT_EQ(texts.label("dia4000Arvatar"), "+ " + costume(4)) << code;
    // The English starter pack names the black witch in Korean.
    const std::string witch = code == language::kEnglish ? korean.label("costume2") : costume(2);
    EXPECT_EQ(texts.label("oneChanceArvatar"), "+ " + witch) << code;
  }
}

TEST_F(SharedWordsTest, ALanguageSpellsEachSharedWordOneWay) {
  // A pattern must not match the right word itself: the lookahead in the diamond rows finds the
  // short form only where the rest of the long one does not follow. The regex works on the bytes
  // of UTF-8, which suits whole words and alternatives, but a bracketed set of such letters would
  // match single bytes.
  const struct {
    const char* tag;
    const char* word;
    const char* others;  // a pattern
    std::vector<std::string> keptAsTheyStand;
  } words[] = {
      {"ja", "かばん", "バッグ|カバン|鞄", {"textInfo/0"}},
      {"ja", "仲間にする", "テイム", {}},
      {"ja", "ネクロマンサー", "主人公", {}},
      {"ja", "メンバースロット", "ガーディアンスロット", {}},
      {"ja", "ダイヤモンド", "ダイヤ(?!モンド)", {}},
      {"ja", "セーブ", "保存", {}},
      {"ko", "다이아몬드", "다이아(?!몬드)", {}},
  };
  for (const auto& word : words) {
    const std::regex others(word.others);
    for (const auto& [where, text] : textsOf(word.tag)) {
      // An exception holds for its own row only, so textInfo/0 is still searched for the other
      // Japanese words.
      if (std::ranges::find(word.keptAsTheyStand, where) != word.keptAsTheyStand.end()) continue;
      // Only the other spellings are looked for. The shared word serves the message, and a
      // language that never uses it passes as well.
      EXPECT_FALSE(std::regex_search(text, others))
          << word.tag << ' ' << where << " says \"" << text << "\" for \"" << word.word << '"';
    }
  }
}

}  // namespace
}  // namespace vigil
