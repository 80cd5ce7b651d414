#include <gmock/gmock.h>

#include "game/core/ui/ui_manager.h"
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
  EXPECT_TRUE(Login::instance->loginOff);
  play("wait 1");
  EXPECT_FALSE(Login::instance->loginOff);
  play("quit\nboot");
  EXPECT_EQ(Login::user, first);
}

TEST_F(SignIn, WithoutANetworkGivesUpAfterElevenSecondsAndPlayGoesOn) {
  options.cloud = "off";
  boot();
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
  play("tap LoginBtnOnClick\nuntil \"로그인 실패\" 1.1");
  EXPECT_FALSE(Login::instance->loginOff) << "the device's own account is still signed in";

  play("tap JoinBtnOnClick\nuntil \"회원가입 굿럭\" 1.1\ntap SignOut\nsee \"Signed out\"");
  EXPECT_TRUE(Login::instance->loginOff);
  EXPECT_FALSE(Login::user);

  play("tap LoginBtnOnClick");
  EXPECT_EQ(Login::user.value().email, "ann@example.com");
  EXPECT_THAT(dump(), Not(HasSubstr("correct horse")));
  play("quit");
  for (const auto& file : std::filesystem::recursive_directory_iterator(options.data)) {
    EXPECT_THAT(readFile(file.path()).value_or(""), Not(HasSubstr("correct horse"))) << file;
  }
}

TEST_F(SignIn, ATestAccountTakesThePlaceOfTheTypedOne) {
  bootAndSettle();
  cloud().createUser("tester@example.com", "test password", {});
  engine().device().settings.testEmail = "tester@example.com";
  engine().device().settings.testPassword = "test password";
  play(kTypeAnn);
  play("tap OnClickLoginAnonymous");
  EXPECT_EQ(Login::user.value().email, "");
  play("tap LoginBtnOnClick");
  EXPECT_EQ(Login::user.value().email, "tester@example.com");
}

TEST_F(SignIn, SavingWithoutAUserSignsInAndUploadsNothing) {
  bootAndSettle();
  play("tap OptionScreenOpen\ntap SignOut\ntap InitDatabase\nwait 2");
  EXPECT_FALSE(inCloud(mine("SaveData")).exists());
}

}  // namespace
}  // namespace vigil
