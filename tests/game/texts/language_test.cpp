/*
 * Checks that the device's language counts only at the first start, and that afterwards the stored
 * code decides, on the title screen too.
 */
#include "game/texts/translation_manager.h"
#include "support/game_test.h"

namespace vigil {
namespace {

using LanguageTest = GameTest;

TEST_F(LanguageTest, DeviceDecidesOnlyAtTheFirstStart) {
  const std::pair<std::string, int> cases[] = {{"English", 0}, {"Korean", 1}, {"Japanese", 2}, {"French", 0}};
  for (const auto& [name, code] : cases) {
    newDevice();
    play("launch");
    engine().device().facts.language = name;
    play("boot\nexpect firstLog == 1");
    EXPECT_EQ(saved("TransNum"), code) << name;

    play("quit\nlaunch");
    // The device now speaks another language than the stored one, so reading it again would change
    // the code.
    engine().device().facts.language = name == "Korean" ? "Japanese" : "Korean";
    play("boot");
    EXPECT_EQ(texts().curTrans, code) << name;
  }
}

TEST_F(LanguageTest, TitleWarningFollowsTheStoredLanguage) {
  // Code 2 warns in Japanese only if the language was chosen on the title; the unknown code 9
  // falls back to English.
  const struct {
    int code, chosenOnTitle;
    const char* warning;
  } cases[] = {{0, 0, "When you delete"},
               {1, 0, "앱 삭제"},
               {2, 0, "When you delete"},
               {2, 1, "ゲームを削除"},
               {9, 1, "When you delete"}};
  for (const auto& c : cases) {
    newDevice();
    play(
        fmt::format("set TransNum {}\nset first {}\nlaunch\nwait 0.5\nsee \"{}\"", c.code, c.chosenOnTitle, c.warning));
  }
}

}  // namespace
}  // namespace vigil
