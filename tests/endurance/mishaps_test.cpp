// What can go wrong with the device under a save of many hours: its files, its disk and its clock.
#include <gmock/gmock.h>

#include "platform/preferences.h"
#include "playtest/saves.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace vigil {
namespace {

namespace fs = std::filesystem;

// Both are seconds since 1970. The later one exceeds 2147483647, the largest signed 32-bit value,
// which such a count reaches in January 2038, so these must stay int64_t.
constexpr int64_t kYear2001 = 1000000000, kYear2040 = 2208988800;

class MishapsTest : public GameTest {
 protected:
  MishapsTest() { options.clock = kClockAfterSaves; }

  // Leaves every file that the game makes.
  void playLateSave() { play(saveScript("late") + "boot\nwait 10\nquit"); }
  void expectLateProgress() { play("expect MainLevel0 == 58\nexpect BestDfLevel == 148\nexpect diacost >= 4775"); }
  // The simulated system counts in milliseconds while the saved timestamps are in seconds, hence
  // the factor of 1000.
  void setClock(int64_t seconds) { playtest().system().now = seconds * 1000; }

  // The file must already exist, so a session has to be played first. A failed ASSERT_TRUE leaves
  // only this helper, not the test that called it.
  void damage(const fs::path& file, const std::function<void(std::string&)>& how) {
    std::string bytes = readFile(file).value();
    how(bytes);
    ASSERT_TRUE(writeFile(file, bytes));
  }
};

void cutInHalf(std::string& bytes) { bytes.resize(bytes.size() / 2); }
// Keeps the length, so that only the content can give the damage away; cutInHalf covers the case
// of a short file.
void overwrite(std::string& bytes) { std::ranges::fill(bytes, '\xa5'); }

TEST_F(MishapsTest, ADamagedSaveIsKeptAndThePlayerGoesOnFromTheCopy) {
  for (const auto how : {cutInHalf, overwrite}) {
    newDevice();
    playLateSave();
    damage(options.data / "save.db", how);
    // Read after the damage and before the boot: these are the very bytes that must turn up again
    // in save.damaged-1.db.
    const auto damaged = readFile(options.data / "save.db");
    play(
        "boot\nsee \"has been restored\"\ntap CloseSaveNotice\nnosee CloseSaveNotice\nkill\nboot\nnosee "
        "CloseSaveNotice");
    expectLateProgress();
    EXPECT_EQ(readFile(options.data / "save.damaged-1.db"), damaged);
  }
}

TEST_F(MishapsTest, WithoutACopyTheNoticeLiesAboveTheStoryAndBothFilesAreKept) {
  playLateSave();
  for (const char* file : {"save.db", "save.backup.db"}) damage(options.data / file, cutInHalf);
  play("boot\nsee \"a new game has begun\"\ntap CloseSaveNotice\nsee IntroOpen");
  EXPECT_TRUE(fs::exists(options.data / "save.damaged-1.db"));
  EXPECT_TRUE(fs::exists(options.data / "save.backup.damaged-1.db"));
}

TEST_F(MishapsTest, DamageToEveryOtherFileCostsNoProgress) {
  for (const auto how : {cutInHalf, overwrite}) {
    newDevice();
    playLateSave();
    // The list of files is complete before the first one is rewritten, so writing cannot disturb
    // the directory iteration. It includes save.backup.db: damage to the copy alone must raise no
    // notice.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(options.data), {})) {
      if (fs::is_regular_file(file) && file.filename() != "save.db") damage(file, how);
    }
    play("boot\nwait 40\nnosee CloseSaveNotice\nquit");
    expectLateProgress();
  }
}

TEST_F(MishapsTest, OnAFullDiskPlayGoesOnAndIsSavedOnceThereIsRoom) {
  playLateSave();
  // Taken before the disk fills up, to show that the session on the full disk leaves the stored
  // values exactly as they were.
  const SavedValues before = playtest().savedValues();
  {
    const FullDisk full;
    play("boot\nuntil \"cannot be saved\" 5\ntap CloseSaveNotice\nwait 30\nquit");
  }
  EXPECT_EQ(playtest().savedValues(), before);
  {
    // The disk is full for as long as this object lives, so the closing brace is what makes room
    // again. The reward is taken inside the block and looked for in the save after it.
    const FullDisk full;
    play("boot\nuntil CloseSaveNotice 5\ntap CloseSaveNotice\nwait 10");
    play("tap OpenCachShopPac\ntap Start30DayReward\nwait 10\nnosee CloseSaveNotice");
  }
  // Ends with a kill instead of a quit, so the reward must have been written by the running game
  // within these 6 seconds and not by an orderly exit.
  play("wait 6\nkill\nexpect day30StartTimestamp > 0");
  expectLateProgress();
}

TEST_F(MishapsTest, AWrongClockTakesNothingThatRunsByTheDay) {
  // All the times lie near 1750000000, after kYear2001 and before kYear2040, so the wrong clocks
  // place them far in the future or long past.
  const SavedValues running = {{"reward3xOnSec", 1751000000},
                               {"onedayOnSec", 1750150000},
                               {"day30StartTimestamp", 1750000000},
                               {"rewardDayCount10", 2},
                               {"AttendanceStartTimestamp", 1750090000}};
  for (const char* cloud : {"", "off"}) {
    for (const int64_t wrong : {int64_t{0}, kYear2001, kYear2040}) {
      SCOPED_TRACE(fmt::format("cloud '{}', clock {}", cloud, wrong));
      options.cloud = cloud;
      newDevice();
      play(saveScript("late"));
      for (const auto& [key, value] : running) playtest().store(key, value);
      setClock(wrong);
      play("boot\nwait 30\npause 5\nwait 5\nquit");
      for (const auto& [key, value] : running) EXPECT_EQ(saved(key), value) << key;
      expectLateProgress();
    }
  }
}

TEST_F(MishapsTest, WhatIsTakenPast2038DoesNotStickOnceTheClockIsRight) {
  // With a server the shop would stay shut.
  options.cloud = "off";
  setClock(kYear2040);
  play("set GameStartAlready 2\nboot\ntap OpenCachShopPac\ntap Start30DayReward\nsee \"Time on device\"");
  play("tap OpenItemUI(1)\ntap OnedayTicketButton\ntap AllScreenClose");
  play("tap AttendanceCheckScreenOpen\ntap OpenRecheckScreen(0)\ntap RewardCheck\nwait 30\nquit");
  play("expect day30StartTimestamp == 0\nexpect AttendanceStartTimestamp == 0");
  setClock(kClockAfterSaves);
  play("boot\nwait 20");
  // The right time plus one day of 86400 seconds. A ticket still counted from 2040 would be off by
  // years; the 30 seconds of tolerance cover the 20 that are played.
  EXPECT_NEAR(saved("onedayOnSec"), kClockAfterSaves + 86400, 30);
}

}  // namespace
}  // namespace vigil
