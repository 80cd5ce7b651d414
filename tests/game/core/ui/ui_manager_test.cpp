/*
 * Opens and closes the game's screens by script taps or direct calls, then checks the manager's
 * flags, the objects on show, the camera and the addresses handed to the system. Boot comes before
 * any use of the manager, because its instance belongs to the running game. Links come from a
 * settings file, which must be written before the boot that is to use it.
 */
#include "game/core/ui/ui_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/graphics/camera.h"
#include "engine/widgets/label.h"
#include "game/core/save/realtime_database.h"
#include "game/texts/translation_manager.h"
#include "playtest/view.h"
#include "support/game_test.h"

namespace vigil {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ScreensTest : public GameTest {
 protected:
  void SetUp() override { play("set GameStartAlready 1"); }
  static UIManager& ui() { return *UIManager::instance; }

  void setLinks() {
    ASSERT_TRUE(writeFile(options.data / "settings.json", R"({"storePage": "https://store.example/vigil",
        "socialPage": "https://social.example/vigil", "supportMail": "help@vigil.example"})"));
  }
};

TEST_F(ScreensTest, OneTabIsOpenAtATimeAndTheCameraMakesRoom) {
  play("boot\ntap MainScreenOpen\ntap BagScreenOpen");
  EXPECT_THAT(ui().Screenis, ElementsAre(false, false, true, false, false, false));
  EXPECT_EQ(scene().camera().orthographicSize, 10.2f);
  EXPECT_EQ(scene().camera().object().localPosition(), (Vec2{0, -4}));

  // A second tap on the open tab closes it, and the camera must return to its old size and place.
  play("tap BagScreenOpen");
  EXPECT_THAT(ui().Screenis, testing::Each(false));
  EXPECT_EQ(scene().camera().orthographicSize, 9.6f);
  EXPECT_EQ(scene().camera().object().localPosition(), Vec2{});
}

TEST_F(ScreensTest, PopUpClosesTheOthersAndTogglesItself) {
  play("boot\ntap MainScreenOpen");
  ui().QuestScreenOpen();
  // Opening a pop-up also closes the tab that was open.
  EXPECT_FALSE(ui().screenOpen);
  ui().OptionScreenOpen();
  EXPECT_FALSE(ui().QuestScreen->activeSelf());
  EXPECT_TRUE(ui().OptionScreen->activeSelf());
  ui().OptionScreenOpen();
  EXPECT_FALSE(ui().OptionScreen->activeSelf());
}

TEST_F(ScreensTest, ShopStaysShutWhileTheClockIsInDoubt) {
  play("boot\nwait 20");
  // True stands for doubt here: with this flag set, the tap brings a message instead of the shop.
  RealtimeDatabase::instance->serverTimeCheck = true;
  play("tap OpenCachShopPac\nsee \"Time on device different\"");
  EXPECT_FALSE(ui().screenOpen);
}

TEST_F(ScreensTest, DiamondChestOffersThreeToSevenAndPaysOnce) {
  play("boot");
  std::set<int> offers;
  // With five possible amounts, 200 openings make it practically certain that an even draw shows
  // them all. The last offer is the one paid out below.
  for (int i = 0; i < 200; ++i) {
    ui().EventChestOpen();
    offers.insert(ui().diaReward);
  }
  EXPECT_THAT(offers, ElementsAre(3, 4, 5, 6, 7));
  const int before = saved("diacost");
  play("tap EventChestReward\nnosee EventChestReward");
  EXPECT_EQ(saved("diacost"), before + ui().diaReward);
}

TEST_F(ScreensTest, ReviewIsAskedForAfter26RunsAndNeverOnceGiven) {
  setLinks();
  // The first call makes 25 and stays silent; the second is the 26th, which shows the offer and
  // sets the count back to 0.
  play("set ReviewCount 24\nboot");
  ui().ReviewOpenCount();
  play("nosee ReviewGo\nexpect ReviewCount == 25");
  ui().ReviewOpenCount();
  play("expect ReviewCount == 0\ntap ReviewGo");
  EXPECT_THAT(playtest().system().openedUrls, ElementsAre("https://store.example/vigil"));
  play("quit\nboot");
  ui().ReviewOpenCount();
  // A count of 100 goes with a review already given, and no offer follows.
  play("expect ReviewCount == 100\nnosee ReviewScreenOpen");
}

TEST_F(ScreensTest, LinksAreOfferedOnlyWhereTheyLeadSomewhere) {
  // The next call is the 26th, so a request is due, but without a store page nothing is shown. It
  // is not lost: once the links exist, the next boot offers it unprompted.
  play("set ReviewCount 25\nboot");
  ui().ReviewOpenCount();
  play("nosee ReviewGo\nnosee ReviewScreenOpen\ntap OptionScreenOpen\nnosee FBGo\nnosee ReviewMailScreenOpen\nquit");

  setLinks();
  play("boot\nsee ReviewScreenOpen\ntap OptionScreenOpen\ntap FBGo\ntap ReviewMailScreenOpen\ntap OnClickMailEvent");
  EXPECT_THAT(playtest().system().openedUrls,
              ElementsAre("https://social.example/vigil", StartsWith("mailto:help@vigil.example?subject=%EB%B2%84")));
}

// The options open on the rows that every player has, each of them whole; the sign-in form lies out of sight below.
// With a server, the note is long, and one that does not answer is as good as any.
TEST_F(ScreensTest, TheOptionsOpenOnTheirCloudNoteWhole) {
  for (const auto& [cloud, noteName] : {std::pair{"", "cloudOnDevice"}, {"http://127.0.0.1:9", "severSaveInfo"}}) {
    for (const char* language : {"en", "ko", "ja"}) {
      newDevice();
      options.language = language;
      options.cloud = cloud;
      play("set GameStartAlready 1\nboot\ntap OptionScreenOpen");
      const std::string& note = texts().label(noteName);
      int shown = 0;
      for (Label* label : View(scene()).labels()) {
        if (label->plainText() != note) continue;
        ++shown;
        // The visible part is what clipping leaves of the label, so a difference under one unit
        // means that the note is not cut off.
        EXPECT_LT(distance(label->visibleRect().size(), label->canvasRect().size()), 1) << language << ' ' << cloud;
      }
      EXPECT_EQ(shown, 1) << language << ' ' << cloud;
      play("quit");
    }
  }
}

TEST(EscapeURL, LeavesNothingThatCouldEndAMailsField) {
  // A raw ampersand would start a new mail field and a raw line break would split the text. The
  // Korean letter becomes its three UTF-8 bytes, and the underscore stays.
  EXPECT_EQ(UIManager::EscapeURL("a b+c&cc=d\n_버"), "a%20b%2Bc%26cc%3Dd%0A_%EB%B2%84");
}

}  // namespace
}  // namespace vigil
