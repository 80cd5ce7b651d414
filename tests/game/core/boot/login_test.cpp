/*
 * Drives signing in against the test cloud: the device's own account at the start, a typed
 * account, a guest and a test account, with and without a network. Taps go through the options
 * screen, answers arrive after a short wait, and the outcome is read from Login::user, loginOff
 * and the text on the screen. Login::user outlives a scene, while the Login object is made anew
 * with each one and signs in again.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/widgets/label.h"
#include "game/core/ui/ui_manager.h"
#include "game/texts/placeholder.h"
#include "game/texts/translation_manager.h"
#include "support/cloud_game_test.h"

namespace vigil {
namespace {

using testing::HasSubstr;
using testing::Not;
using SignIn = CloudGameTest;

constexpr const char* kTypeAnn = R"(
  tap OptionScreenOpen
  tap inputTextEmail
  type "ann@example.com"
  tap inputTextPassword
  type "correct horse"
)";

TEST_F(SignIn, NeedsNoSetUpAndRunsAgainAfterASceneLoad) {
  boot();
  EXPECT_FALSE(Login::instance->loginOff);
  EXPECT_TRUE(UIManager::instance->attendButton->activeSelf());
  const CloudUser first = Login::user.value();

  scene().load("Game");
  playtest().tick();
  // The new scene has not had its answer yet, so it counts as signed out until the second below
  // has passed.
  EXPECT_TRUE(Login::instance->loginOff);
  play("wait 1");
  EXPECT_FALSE(Login::instance->loginOff);
  play("quit\nboot");
  // The same device gets its old account back instead of a new one.
  EXPECT_EQ(Login::user, first);
}

TEST_F(SignIn, WithoutANetworkGivesUpAfterElevenSecondsAndPlayGoesOn) {
  options.cloud = "off";
  boot();
  // The message has to appear between 7.8 and 8.2 seconds after the boot is done. Saving is then
  // refused at once instead of waiting for an answer.
  play(R"(wait 7.8
          nosee "Log in failed."
          until "Log in failed." 0.4
          tap OptionScreenOpen
          tap InitDatabase
          nosee "Please wait."
  )");
  EXPECT_TRUE(Login::instance->loginOff);
  EXPECT_FALSE(sync().serverTimeCheck);
}

TEST_F(SignIn, ATypedAccountCanBeEnteredAgainAndItsPasswordShowsNowhere) {
  bootAndSettle();
  play(kTypeAnn);
  // Nobody has created this account yet, so signing in with it must fail.
  play("tap LoginBtnOnClick\nuntil \"Sign-in failed.\" 1.1");
  EXPECT_FALSE(Login::instance->loginOff) << "the device's own account is still signed in";

  play("tap JoinBtnOnClick\nuntil \"Account created.\" 1.1\ntap SignOut\nsee \"Signed out\"");
  EXPECT_TRUE(Login::instance->loginOff);
  EXPECT_FALSE(Login::user);

  play("tap LoginBtnOnClick");
  // The fields kept what was typed, so a single tap is enough to sign in again.
  EXPECT_EQ(Login::user.value().email, "ann@example.com");
  EXPECT_THAT(dump(), Not(HasSubstr("correct horse")));
  play("quit");
  for (const auto& file : std::filesystem::recursive_directory_iterator(options.data)) {
    // Folders and files that cannot be read count as empty.
    EXPECT_THAT(readFile(file.path()).value_or(""), Not(HasSubstr("correct horse"))) << file;
  }
}

// Every state of a sign-in reads in the player's language, and names the account as the player knows it: its
// Korean words go to Korean players alone.
TEST_F(SignIn, TellsEachStateInThePlayersLanguage) {
  // Hangul lies from U+AC00 to U+D7A3, whose UTF-8 begins with 0xEA to 0xED; Japanese begins lower.
  const auto korean = [](const std::string& text) {
    // A char may be signed, and its bytes above 0x7f would then be negative and never reach 0xea.
    return std::ranges::any_of(text, [](char letter) { return uint8_t(letter) >= 0xea && uint8_t(letter) <= 0xed; });
  };
  // The order matters, since each row builds on those before it. Ann cannot sign in until she has
  // joined, and cannot join twice. The device's account is Player 1, Ann's is Player 2, and the
  // guest made after signing out is Player 3.
  const struct {
    const char* taps;
    const char* label;
    const char* account;  // in the place of its {###}
  } states[] = {
      {"wait 0", "accountSignedIn", "Player 1"},
      {"tap LoginBtnOnClick", "accountSignInFailed", ""},
      {"tap JoinBtnOnClick", "accountCreated", ""},
      {"tap SignOut", "accountSignedOut", ""},
      {"tap JoinBtnOnClick", "accountCreateFailed", ""},
      {"tap OnClickLoginAnonymous", "accountGuestSignedIn", "Player 3"},
      {"tap LoginBtnOnClick", "accountSignedInAs", "Player 2 (ann@example.com)"},
  };
  // Kept because each round ends with the cloud switched off.
  const std::string cloud = options.cloud;
  for (const char* language : {"en", "ko", "ja"}) {
    newDevice();
    options.language = language;
    options.cloud = cloud;
    std::set<std::string> shown;
    const auto watch = [&](const char* taps) {
      play(taps);
      // Looks at the label on every tick, so that texts shown only for a moment while waiting are
      // caught too. The last one is the result.
      for (int64_t tick = ticksIn(1.2); tick >= 0; --tick) {
        shown.insert(Login::instance->loginResult->text());
        playtest().tick();
      }
      return Login::instance->loginResult->text();
    };
    boot();
    play(kTypeAnn);
    for (const auto& state : states) {
      EXPECT_EQ(watch(state.taps), fillText(texts().label(state.label), state.account))
          << language << ' ' << state.label;
    }
    play("quit");
    newDevice();
    options.cloud = "off";
    boot();
    EXPECT_EQ(watch("wait 12"), texts().label("accountNoNetwork")) << language;
    play("quit");
    // Compared as a string, because two char pointers would be compared by address.
    if (language == std::string("ko")) continue;
    for (const std::string& status : shown) EXPECT_FALSE(korean(status)) << language << ": " << status;
  }
}

TEST_F(SignIn, ATestAccountTakesThePlaceOfTheTypedOne) {
  bootAndSettle();
  // The account must exist in the cloud beforehand, as signing in does not create it.
  cloud().createUser("tester@example.com", "test password", {});
  engine().device().settings.testEmail = "tester@example.com";
  engine().device().settings.testPassword = "test password";
  play(kTypeAnn);
  play("tap OnClickLoginAnonymous");
  // A guest has no address, and the test settings do not change that.
  EXPECT_EQ(Login::user.value().email, "");
  play("tap LoginBtnOnClick");
  EXPECT_EQ(Login::user.value().email, "tester@example.com");
}

TEST_F(SignIn, SavingWithoutAUserSignsInAndUploadsNothing) {
  bootAndSettle();
  play("tap OptionScreenOpen\ntap SignOut\ntap InitDatabase\nwait 2");
  // The tap on save only brought the user back; the save itself has to be asked for again.
  EXPECT_FALSE(inCloud(mine("SaveData")).exists());
}

}  // namespace
}  // namespace vigil
