#include "game/texts/text_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "game/collection/catalogue/item_database.h"
#include "game/texts/text_ids.h"
#include "platform/assets.h"

namespace vigil {
namespace {

// Hiragana, katakana with its long vowel and middle dot, and kanji with its repeat mark; nothing else.
bool writtenInKanaAndKanji(std::string_view text) {
  if (text.empty()) return false;
  for (size_t at = 0; at < text.size(); at += 3) {
    const auto byte = [&](size_t i) { return char32_t(uint8_t(text[at + i])); };
    if (at + 3 > text.size() || (byte(0) & 0xf0) != 0xe0) return false;
    const char32_t code = (byte(0) & 0x0f) << 12 | (byte(1) & 0x3f) << 6 | (byte(2) & 0x3f);
    const bool kana = (code >= U'ぁ' && code <= U'ゖ') || (code >= U'ァ' && code <= U'ー');
    const bool kanji = (code >= 0x4e00 && code <= 0x9fff) || code == U'々';
    if (!kana && !kanji) return false;
  }
  return true;
}

class TextTableTest : public testing::Test {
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
      for (const auto& [number, text] : elements.members()) texts.emplace_back(array + '/' + number, text.asString());
    }
    for (const char* part : {"fields", "labels"}) {
      for (const auto& [name, text] : file[part].members()) texts.emplace_back(name, text.asString());
    }
    for (const std::string& path : assets.dataFiles("texts/extra")) {
      for (const auto& [name, text] : assets.data(path).members()) texts.emplace_back(name, text[tag].asString());
    }
    for (const char* ours : {"texts/names", "texts/meanings"}) {
      for (const std::string& path : assets.dataFiles(ours)) {
        if (!path.ends_with(fmt::format("/{}.json", tag))) continue;
        const Data file = assets.data(path);
        for (const auto& [array, elements] : file["arrays"].members()) {
          for (const auto& [number, text] : elements.members())
            texts.emplace_back(array + '/' + number, text.asString());
        }
        if (!file.has("labels")) continue;
        for (const auto& [name, text] : file["labels"].members()) texts.emplace_back(name, text.asString());
      }
    }
    return texts;
  }

  Assets assets{Assets::besideExecutable()};
};

TEST_F(TextTableTest, AbsentTextReadsAsEnglishButEmptyStaysEmpty) {
  const TextTable japanese = tableOf(language::kJapanese);
  EXPECT_EQ(japanese.stageEnter, "入場");
  EXPECT_EQ(japanese.textInfo[info::kDodge], "Dodge");
  EXPECT_EQ(japanese.buyText, "BUY");
  EXPECT_EQ(japanese.label("fairyTownGoScript"), "Travel to Gemville?");
  EXPECT_EQ(japanese.tutoText[21], "");
  EXPECT_TRUE(japanese.textInfo.has(139));
  for (const int nowhere : {-1, 140, 200}) {
    EXPECT_FALSE(japanese.textInfo.has(nowhere));
    EXPECT_EQ(japanese.textInfo[nowhere], "");
  }
  EXPECT_EQ(tableOf(7).stageEnter, "Enter");
  EXPECT_THROW(japanese.label("noSuchLabel"), DataError);
}

// ja.json names some units in Korean and the rest "NoName"; those have names of our own, and only those.
TEST_F(TextTableTest, EveryUnitHasAJapaneseName) {
  const TextTable korean = tableOf(language::kKorean), japanese = tableOf(language::kJapanese);
  const Data jaJson = assets.data("texts/ja.json")["arrays"]["unitName"];
  for (const auto& [number, name] : assets.data("texts/names/ja.json")["arrays"]["unitName"].members()) {
    const std::string inJaJson = jaJson[number].asString();
    EXPECT_TRUE(inJaJson == "NoName" || inJaJson == korean.unitName[std::stoi(number)]) << number << ' ' << inJaJson;
  }
  for (int id = 1; id <= kUnitKinds; ++id) {
    const std::string& name = japanese.unitName[id];
    EXPECT_TRUE(writtenInKanaAndKanji(name)) << id << ' ' << name;
  }
  EXPECT_EQ(japanese.unitName[70], "赤幼竜");
  EXPECT_EQ(japanese.unitName[95], "NoName");
}

// "Magic Archer" is an "Archer", and so is 魔法弓兵 a 弓兵, wherever one of the two is a name of ours. Those of ja.json
// stand as they are ("Black Cat" 黒猫, "Cat" ネコ).
TEST_F(TextTableTest, AUnitNamedAfterAnotherCarriesItsJapaneseName) {
  const TextTable english = tableOf(language::kEnglish), japanese = tableOf(language::kJapanese);
  const Data ours = assets.data("texts/names/ja.json")["arrays"]["unitName"];
  int pairs = 0;
  for (int kind = 1; kind <= kUnitKinds; ++kind) {
    for (int named = 1; named <= kUnitKinds; ++named) {
      if (!english.unitName[kind].ends_with(' ' + english.unitName[named])) continue;
      if (!ours.has(std::to_string(kind)) && !ours.has(std::to_string(named))) continue;
      ++pairs;
      EXPECT_NE(japanese.unitName[kind].find(japanese.unitName[named]), std::string::npos)
          << english.unitName[kind] << ' ' << japanese.unitName[kind] << ", " << english.unitName[named] << ' '
          << japanese.unitName[named];
    }
  }
  EXPECT_GE(pairs, 8);
}

// Where a language's file says what the game does not do, a text of ours says what it does. Each is here, with what
// the player read in its place (the language's file, or the English one where it has none) and why that is untrue.
TEST_F(TextTableTest, EachLanguageSaysWhatTheGameDoes) {
  const struct {
    std::string where;
    const char* claim;  // a pattern
    const char* tag = "ja";
  } untrue[] = {
      {"mainName/6", "魂召喚"},                                // the row raises the crystal's HP
      {"questDescription/0", "300"},                           // the quest counts 200
      {"questDescription/1", "300"},                           // the quest counts 200
      {"textInfo/5", "ボス"},                                  // said as a stage begins
      {"textInfo/7", "同じユニット"},                          // a synthesis asks for one tier alone
      {"textInfo/17", "強力"},                                 // said of every new entry of the Archive
      {"textInfo/24", "スロット"},                             // a rebirth gives Prestige Stones, and no slot
      {"birthDescription01", "ネクロマンサー"},                // beside the moon: the nights begin again
      {"birthDescription03", "スロット"},                      // beside the roster: the Guardians' levels are reset
      {"upgradeOutScript02", "消え"},                          // a removed Guardian goes back to the bag
      {"eventChestCancle", "いいえ"},                          // it takes the chest
      {"eventChestADDescription", "^獲得$"},                   // it takes it twice, and the other button says 獲得
      {"textInfo/28", "locked", "en"},                         // the mission's monster is found in that stage
      {"textInfo/46", "\\{###\\} days", "en"},                 // said on the first day too
      {"textInfo/103", "2X", "en"},                            // the waits between spawns are a quarter as long
      {"textInfo/104", "4X", "en"},                            // and a tenth
      {"NotEnoughCostInfo/26", "Stone\\.$", "en"},             // stones come by the dozen
      {"NotEnoughCostInfo/43", "begin", "en"},                 // said where the hero is refused a move
      {"NotEnoughCostInfo/55", " \\.$", "en"},                 // no blank before the full stop
      {"NotEnoughCostInfo/58", " \\.$", "en"},                 // no blank before the full stop
      {"NPC_BongbaTextList/15", "Bonga ", "en"},               // his name
      {"mainManaCur", "Remaining", "en"},                      // the row shows the most that the store holds
      {"birthDescription04", "Current|Guardian Level", "en"},  // the stones count the best night and the tier
      {"upgradeABEnter", "Equipped", "en"},                    // the button equips the gems
      {"dfmenuAgree", "^Ok$", "en"},                           // the other questions say OK
      {"birthREAgree", "^Ok$", "en"},                          // the other questions say OK
      {"skillSlotScript", "1\\+", "en"},                       // one slot more
      {"qusetResetScript02_01", "refresh", "en"},              // the mission is skipped for diamonds
      {"qusetResetAgree01", "Refresh", "en"},                  // the mission is skipped for diamonds
      {"severSaveInfo", "anew|\\.Press", "en"},                // two slips of the pen
      {"textInfo/103", "2배", "ko"},                           // the waits between spawns are a quarter as long
      {"textInfo/104", "4배", "ko"},                           // and a tenth
      {"NotEnoughCostInfo/43", "이동 할수없", "ko"},           // spaced as Korean is
      {"mainManaCur", "보유", "ko"},                           // the row shows the most that the store holds
      {"birthDescription04", "현재", "ko"},                    // the stones count the best night
      {"NotEnoughCostInfo/4", "^\\{###\\} "},                  // no blank between the number and the noun
      {"NotEnoughCostInfo/5", "^\\{###\\} "},                  // no blank between the number and the noun
      {"missionDescription01", "ようにして"},                  // it reads as broken
      {"mainManaCur", "残り"},                                 // the row shows the most that the store holds
      // English on a Japanese screen, where the table has no Japanese that the same English is given elsewhere
      {"textInfo/103", "^[ -~]*$"},
      {"textInfo/104", "^[ -~]*$"},
      {"textInfo/106", "^[ -~]*$"},
      {"NotEnoughCostInfo/43", "^[ -~]*$"},
      {"birthDescription04", "^[ -~]*$"},
      {"massMix", "^[ -~]*$"},
      {"jewelMassMixAgree", "^[ -~]*$"},
      {"monsterMassMixAgree", "^[ -~]*$"},
      {"jewelMassMixDescription", "^[ -~]*$"},
      {"monsterMassMixDescription", "^[ -~]*$"},
      {"severSaveInfo", "^[ -~]*$"},
      {"NotEnoughCostInfo/55", "^[ -~]*$"},
      {"qusetResetScript02_01", "^[ -~]*$"},
      {"qusetResetScript01_01", "^[ -~]*$"},
      {"qusetResetAgree01", "^[ -~]*$"},
      {"textInfo/46", "^[ -~]*$"},
      {"textInfo/0", "した魂"},                 // a monster asks to join, and is summoned after
      {"NotEnoughCostInfo/28", "Unlocked"},     // the lock of a portal or a tab, in English
      {"NotEnoughCostInfo/36", "too early"},    // Ria turns a young hero away, in English
      {"dragonScirptText/0", "bugs"},           // the companion joins the fight, in English
      {"dragonScirptText/1", "bored"},          // and leaves it
      {"dragonScirptText/5", "Jaw-dropper"},    // a bat nest, before night 30
      {"dragonScirptText/6", "Jaw-dropper"},    // and from then on
      {"dragonScirptText/7", "red crystals"},   // a visit to the fairy town
      {"tutoText/1", "お嬢さん"},               // the hero is the office worker of the opening pictures
      {"tutoText/15", "女の子"},                // the same
      {"collectionDescription", "名誉の殿堂"},  // the Archive strengthens G-tier monsters one by one
      // The countdown follows a tap on Next, not a boss, and goes to the next stage; its number goes in the sentence.
      {"stageLevelClearDescription01", "ボス"},
      {"stageLevelClearDescription02", "^秒後"},
      {"stageLevelClearDescription01", "stage-boss", "en"},
      {"stageLevelClearDescription02", "night", "en"},
      {"stageLevelClearDescription03", "night", "en"},
      {"stageLevelClearDescription01", "보스", "ko"},
      {"stageLevelClearDescription02", "밤", "ko"},
      {"stageLevelClearDescription03", "밤", "ko"},
  };
  const auto readBefore = [this](const char* tag, const std::string& where) {
    const size_t slash = where.find('/');
    for (const char* file : {tag, "en"}) {
      const Data texts = assets.data(fmt::format("texts/{}.json", file));
      if (slash == std::string::npos) {
        if (texts["labels"].has(where)) return texts["labels"][where].asString();
      } else if (const std::string array = where.substr(0, slash); texts["arrays"].has(array)) {
        const Data elements = texts["arrays"][array];
        if (elements.has(where.substr(slash + 1))) return elements[where.substr(slash + 1)].asString();
      }
    }
    return std::string();
  };
  std::map<std::string, std::string> ours;
  for (const char* tag : {"en", "ko", "ja"}) {
    const Data meanings = assets.data(fmt::format("texts/meanings/{}.json", tag));
    for (const auto& [array, elements] : meanings["arrays"].members()) {
      for (const auto& [number, text] : elements.members())
        ours[fmt::format("{} {}/{}", tag, array, number)] = text.asString();
    }
    for (const auto& [name, text] : meanings["labels"].members())
      ours[fmt::format("{} {}", tag, name)] = text.asString();
  }
  for (const auto& [where, claim, tag] : untrue) {
    const std::regex says(claim);
    const std::string before = readBefore(tag, where), mine = fmt::format("{} {}", tag, where);
    EXPECT_TRUE(std::regex_search(before, says)) << mine << ": the player read \"" << before << '"';
    ASSERT_TRUE(ours.contains(mine)) << mine;
    EXPECT_FALSE(std::regex_search(ours[mine], says)) << mine << ": \"" << ours[mine] << '"';
    ours.erase(mine);
  }
  EXPECT_THAT(ours, testing::IsEmpty()) << "each text of ours says why";
  const Data meanings = assets.data("texts/meanings/ja.json");
  const TextTable japanese = tableOf(language::kJapanese);
  EXPECT_EQ(japanese.mainName[6], meanings["arrays"]["mainName"]["6"].asString());
  EXPECT_EQ(japanese.label("eventChestCancle"), meanings["labels"]["eventChestCancle"].asString());
}

// Where Japanese has no text, the words that it gives the same English elsewhere read better than English.
TEST_F(TextTableTest, AbsentTextTakesTheWordsGivenTheSameEnglish) {
  const TextTable japanese = tableOf(language::kJapanese), korean = tableOf(language::kKorean);
  EXPECT_EQ(japanese.label("autoButtonText"), "オート");
  EXPECT_EQ(japanese.label("dfmenuCancle"), "キャンセル");
  EXPECT_EQ(japanese.upgradeGradeScript02, "成功率 ");
  EXPECT_EQ(japanese.skillSubDescript[15], "ダメージ");
  EXPECT_EQ(korean.label("autoButtonText"), assets.data("texts/ko.json")["labels"]["autoButtonText"].asString());

  TextArray english(4), lines(4);
  for (TextArray* array : {&english, &lines})
    array->overlay(Data::parse(R"({"0": "Sell", "1": " Sell ", "2": "Sell"})", "en"));
  lines.disown();
  lines.overlay(Data::parse(R"({"0": "売却", "3": "x"})", "ja"));
  SameWords words;
  lines.lendWords(english, words);
  lines.borrowWords(words);
  EXPECT_EQ(lines[1], " 売却 ");
  EXPECT_EQ(lines[2], "売却");
  EXPECT_EQ(lines.said(0, 4), std::vector{0}) << "a borrowed line is no line of a talk";
}

TEST_F(TextTableTest, ElementOutsideItsArrayIsRefused) {
  for (const char* elements : {R"({"2": "x"})", R"({"-1": "x"})", R"({"1st": "x"})", R"({"": "x"})", R"({"0": 1})"}) {
    EXPECT_THROW(TextArray(2).overlay(Data::parse(elements, "test")), DataError) << elements;
  }
}

// Readers fill in the number and part the speakers by these marks, whatever the language.
TEST_F(TextTableTest, ATalkIsSaidInThePlayersLanguageAlone) {
  const struct {
    const char* own;  // laid over five English lines
    std::vector<int> said;
  } cases[] = {
      {nullptr, {0, 1, 2, 3, 4}},
      {R"({"0": "a", "1": "b", "2": "c", "3": "d", "4": "e"})", {0, 1, 2, 3, 4}},
      {R"({"0": "a", "1": "", "2": "c"})", {0, 2}},
      {R"({"0": "", "1": "", "2": ""})", {}},
      {R"({"1": "b"})", {}},
  };
  for (const auto& c : cases) {
    TextArray lines(6);
    lines.overlay(Data::parse(R"({"0": "A", "1": "B", "2": "C", "3": "D", "4": "E"})", "en"));
    if (c.own) {
      lines.disown();
      lines.overlay(Data::parse(c.own, "own"));
    }
    EXPECT_EQ(lines.said(0, 6), c.said) << (c.own ? c.own : "English");
  }
  TextArray lines(6);
  lines.overlay(Data::parse(R"({"2": "C", "4": "E"})", "en"));
  EXPECT_EQ(lines.said(std::vector{4, 2, 3, 2}), (std::vector{4, 2}));
}

TEST_F(TextTableTest, TranslationsKeepTheMarksOfTheEnglishText) {
  const auto marks = [](const Data& text) {
    const std::string words = text.asString();
    return std::pair(words.find("{###}") != std::string::npos, std::ranges::count(words, '&'));
  };
  const Data english = assets.data("texts/en.json")["arrays"];
  for (const char* file : {"texts/ko.json", "texts/ja.json"}) {
    for (const auto& [name, elements] : assets.data(file)["arrays"].members()) {
      for (const auto& [number, text] : elements.members()) {
        EXPECT_EQ(marks(text), marks(english[name][number])) << file << ' ' << name << ' ' << number;
      }
    }
  }
}

// Their own lines may say other things, but a refusal by level names the level that the rules ask for.
TEST_F(TextTableTest, TownsfolkNameTheNumbersOfTheEnglishLines) {
  const auto numbers = [](std::string text) {
    std::multiset<std::string> found;
    for (std::smatch digits; std::regex_search(text, digits, std::regex("[0-9]+")); text = digits.suffix()) {
      found.insert(digits.str());
    }
    return found;
  };
  const Data english = assets.data("texts/en.json")["arrays"];
  for (const char* file : {"texts/ko.json", "texts/ja.json"}) {
    const Data arrays = assets.data(file)["arrays"];
    for (const char* list : {"NPC_BongbaTextList", "NPC_lilyTextList", "NPC_boyTextList"}) {
      for (const auto& [number, text] : arrays[list].members()) {
        EXPECT_EQ(numbers(text.asString()), numbers(english[list][number].asString()))
            << file << ' ' << list << ' ' << number;
      }
    }
  }
}

TEST_F(TextTableTest, EveryExtraLabelIsTranslatedAndNotShadowedByAnother) {
  const TextTable english = tableOf(language::kEnglish);
  for (const std::string& file : assets.dataFiles("texts/extra")) {
    for (const auto& [name, texts] : assets.data(file).members()) {
      EXPECT_EQ(english.label(name), texts["en"].asString()) << file << ' ' << name;
      EXPECT_TRUE(texts.has("ko") && texts.has("ja")) << file << ' ' << name;
    }
  }
}

// One thing has one name: the words that the texts share are held to one spelling in each language.
TEST_F(TextTableTest, EachCostumeHasOneNameWhereverItIsNamed) {
  const TextTable korean = tableOf(language::kKorean);
  for (const int code : {language::kEnglish, language::kKorean, language::kJapanese}) {
    const TextTable texts = tableOf(code);
    const auto costume = [&texts](int number) { return texts.label(fmt::format("costume{}", number)); };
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

TEST_F(TextTableTest, ALanguageSpellsEachSharedWordOneWay) {
  const struct {
    const char* tag;
    const char* word;
    const char* others;                        // a pattern
    std::vector<std::string> keptAsTheyStand;  // texts that keep a spelling of their own
  } words[] = {
      {"ja", "かばん", "バッグ|カバン|鞄", {"textInfo/0"}},
      {"ja", "仲間にする", "テイム", {}},
      {"ja", "ネクロマンサー", "主人公", {}},
      {"ja", "メンバースロット", "ガーディアンスロット", {}},
      {"ja", "ダイヤモンド", "ダイヤ(?!モンド)", {}},
      {"ja", "セーブ", "保存", {}},
      {"ko", "다이아몬드", "다이아(?!몬드)", {}},
      // Marks are half-width and the ellipsis one letter, as in the messages of ja.json.
      {"ja", "! ? ( )", "！|？|（|）", {}},
      {"ja", "…", "\\.\\.\\.", {}},
      {"en", "Cancel", "Cancle", {}},
  };
  for (const auto& word : words) {
    const std::regex others(word.others);
    for (const auto& [where, text] : textsOf(word.tag)) {
      if (std::ranges::find(word.keptAsTheyStand, where) != word.keptAsTheyStand.end()) continue;
      EXPECT_FALSE(std::regex_search(text, others))
          << word.tag << ' ' << where << " says \"" << text << "\" for \"" << word.word << '"';
    }
  }
}

}  // namespace
}  // namespace vigil
