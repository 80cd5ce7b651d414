/*
 * Drives the save store through whole runs of the game, since what counts is what a later start
 * finds. Scripts set keys, boot, then quit or kill, while the tests put a cloud copy, a ruined
 * file or a full disk in the way. The notices shown to the player are checked together with the
 * values that survive.
 */
#include "game/core/save/write_json.h"

#include <gmock/gmock.h>

#include "game/core/save/countdown.h"
#include "platform/preferences.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace vigil {
namespace {

class SaveStoreTest : public GameTest {
 protected:
  // The two gold amounts and OnlyHere tell afterwards whose data won. The waits argument goes into
  // SeverLoad, which announces the carrier: with 0 the file must be ignored.
  void bootWithCarrier(std::string_view text, int waits = 1) {
    ASSERT_TRUE(writeFile(options.data / "SaveData.json", text));
    play(fmt::format("set SeverLoad {}\nset first 1\nset goldcost 7\nset OnlyHere 3\nboot", waits));
  }
};

TEST_F(SaveStoreTest, UploadHoldsTouchedKeysFirstThenAllOthersButTheDevicesOwn) {
  play("set AnUntouchedKey 4\nset first 1\nset verFirst 1\nboot");
  WriteJson& save = *WriteJson::instance;
  // A mere read creates no key, yet it counts as a touch and moves the name ahead in the upload.
  EXPECT_EQ(save.GetInt("OnlyRead"), 0);
  EXPECT_FALSE(save.HasKey("OnlyRead"));

  const Serialization upload = Serialization::fromJson(save.SaveJsonDB()).value();
  EXPECT_EQ(upload.find("AnUntouchedKey"), 4);
  EXPECT_THAT(upload.keys(), testing::Each(testing::Not(testing::Truly(isDeviceOnlyKey))));
  EXPECT_LT(std::ranges::find(upload.keys(), "OnlyRead"), std::ranges::find(upload.keys(), "AnUntouchedKey"));
}

TEST_F(SaveStoreTest, CloudCopyReplacesEveryGameKeyForGood) {
  bootWithCarrier(R"({"keys":["goldcost","NeverRead","first","SeverLoad"],"values":[900,5,0,1]})");
  play("kill");
  // The carrier holds first as 0 and SeverLoad as 1, but the device keeps its own values for both.
  // OnlyHere reads 0 because the copy lacks it.
  play("expect goldcost == 900\nexpect NeverRead == 5\nexpect OnlyHere == 0\nexpect first == 1\nexpect SeverLoad == 0");
}

TEST_F(SaveStoreTest, CarrierThatIsUnusableOrNotAnnouncedChangesNothing) {
  const std::pair<const char*, int> cases[] = {{"", 1}, {"{\"keys\":", 1}, {R"({"keys":[],"values":[]})", 0}};
  for (const auto& [text, waits] : cases) {
    SCOPED_TRACE(text);
    newDevice();
    bootWithCarrier(text, waits);
    play("expect goldcost == 7\nexpect OnlyHere == 3\nexpect SeverLoad == 0");
  }
}

TEST_F(SaveStoreTest, PlayerIsToldOfADamagedSave) {
  play("set goldcost 70\nboot\nquit\nboot\nquit");
  ASSERT_TRUE(writeFile(Preferences::fileIn(options.data), std::string(8192, 'x')));
  play("boot\nsee \"has been restored\"\ntap CloseSaveNotice\nnosee CloseSaveNotice\nexpect goldcost == 70");
}

TEST_F(SaveStoreTest, PlayerIsToldOnceOfAFullDiskAndLosesNothingWhenItClears) {
  play("set GameStartAlready 2\nboot\nwait 2\ntap OptionScreenOpen");
  {
    const FullDisk full;
    play("tap SoundMute\nsee \"cannot be saved\"\ntap CloseSaveNotice");
    // This second change fails to save as well, and the closed notice must stay away.
    play("tap BGMMute\nwait 12\nnosee CloseSaveNotice");
  }
  play("wait 6\nkill\nexpect soundOnOffNum == 1\nexpect bgmSoundOnOffNum == 1");
}

// Closing the save after a failed write gives its journal's room back, so the next writes succeed until the journal
// has grown again. That is still one filling of the disk; once it has had room, the next is told again.
TEST_F(SaveStoreTest, ANearlyFullDiskIsToldOnce) {
  play("set GameStartAlready 2\nboot\nwait 2");
  int notices = 0;
  {
    const FullDisk nearlyFull(64 * 1024);
    for (int second = 0; second < 120; ++second) {
      play("wait 1");
      if (dump().find("\"CloseSaveNotice\"") == std::string::npos) continue;
      ++notices;
      play("tap CloseSaveNotice");
    }
  }
  EXPECT_EQ(notices, 1);

  play("wait 6\nnosee CloseSaveNotice");
  const FullDisk fullAgain;
  play("until CloseSaveNotice 10");
}

TEST_F(SaveStoreTest, CountdownSavesEachSecondAndEndsOnce) {
  play("boot");
  int left = 3, ends = 0;
  WriteJson::instance->start(countDown({.left = &left, .key = "Clock", .onEnd = [&] { ++ends; }}));
  // From 3, one second stores 2; at 2.9 seconds the end has not yet come. Afterwards the key still
  // reads 1, so the final zero is not stored.
  play("wait 1\nexpect Clock == 2\nwait 1.9");
  EXPECT_EQ(ends, 0);
  play("wait 3\nexpect Clock == 1");
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace vigil
