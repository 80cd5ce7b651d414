/*
 * Opens the preferences store again and again on one directory and checks what is found after a
 * kill, damage to the file or a full disk. One `Preferences` has to be gone before the next opens,
 * as a directory admits one at a time. Trouble is read through `takeProblem()`, which tells of it
 * once.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>

#include <csignal>

#include "cloud/temp_directory.h"
#include "platform/device.h"
#include "support/full_disk.h"

namespace vigil {
namespace {

namespace fs = std::filesystem;
using Problem = Preferences::Problem;

class PreferencesTest : public testing::Test {
 protected:
  // A whole launch: the store is closed on return, so the files can then be read or damaged. The
  // thousand slots give the save bulk, as one of the damages overwrites its last 4096 bytes.
  void launchAndSave(int gold) {
    Preferences preferences(directory);
    preferences.setInt("gold", gold);
    for (int slot = 0; slot < 1000; ++slot) preferences.setInt(fmt::format("slot{}", slot), gold);
    preferences.commit();
  }

  TempDirectory temporary;
  // Built from the member above, so their order matters. The name holds characters with a meaning
  // in URIs.
  fs::path directory = temporary.path() / "a ?#% b";
  fs::path save = Preferences::fileIn(directory);
};

TEST_F(PreferencesTest, AKillKeepsExactlyWhatWasCommitted) {
  launchAndSave(1);
  const auto playAndDie = [this] {
    Preferences preferences(directory);
    preferences.deleteAll();
    preferences.setInt("gold", INT32_MIN);
    preferences.setInt("zero", 0);
    preferences.commit();
    // Never committed, so the next launch must find INT32_MIN and not 3; SIGKILL runs no
    // destructor that could still save it.
    preferences.setInt("gold", 3);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

  Preferences preferences(directory);
  EXPECT_THAT(preferences.keys(), testing::ElementsAre("gold", "zero"));
  EXPECT_EQ(preferences.getInt("gold"), INT32_MIN);
  EXPECT_EQ(preferences.takeProblem(), std::nullopt);
}

TEST_F(PreferencesTest, ADamagedSaveIsSetAsideAndTheLastGoodLaunchIsUsed) {
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes.clear(); },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes = "not a database"; },
      [](std::string& bytes) { std::fill(bytes.end() - 4096, bytes.end(), '\xff'); },
  };
  int number = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++number);
    launchAndSave(1);
    // This launch starts from a good save with gold 1, which is what the backup holds: after the
    // damage 1 comes back and 2 is lost.
    launchAndSave(2);
    std::string bytes = readFile(save).value();
    damage(bytes);
    ASSERT_TRUE(writeFile(save, bytes));
    for (const auto told : {std::optional(Problem::RestoredFromBackup), std::optional<Problem>()}) {
      Preferences preferences(directory);
      EXPECT_EQ(preferences.takeProblem(), told);
      EXPECT_EQ(preferences.getInt("gold"), 1);
    }
    EXPECT_EQ(readFile(directory / fmt::format("save.damaged-{}.db", number)), bytes);
  }
}

TEST_F(PreferencesTest, WithoutAGoodCopyThePlayerIsToldAndBothFilesAreKept) {
  launchAndSave(1);
  ASSERT_TRUE(writeFile(save, "save") && writeFile(directory / "save.backup.db", "copy"));
  Preferences preferences(directory);
  EXPECT_EQ(preferences.takeProblem(), Problem::DamagedWithoutBackup);
  EXPECT_THAT(preferences.keys(), testing::IsEmpty());
  EXPECT_EQ(readFile(directory / "save.damaged-1.db"), "save");
  EXPECT_EQ(readFile(directory / "save.backup.damaged-1.db"), "copy");
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndSavingIsRetried) {
  launchAndSave(1);
  std::optional<FullDisk> full(std::in_place);
  std::optional<Preferences> preferences(directory);
  const int loaded = preferences->getInt("gold");
  for (int tick = 1; tick <= 1000; ++tick) {
    preferences->setInt("gold", tick);
    preferences->commit();
  }
  full.reset();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(preferences->takeProblem(), Problem::CannotWrite);
  EXPECT_EQ(preferences->takeProblem(), std::nullopt);

  // Nothing is set here: commits alone must bring the unsaved 1000 to disk.
  for (int tick = 0; tick < 1000; ++tick) preferences->commit();
  // `emplace` destroys the old store before it opens the new one, which would otherwise be
  // refused.
  preferences.emplace(directory);
  EXPECT_EQ(preferences->getInt("gold"), 1000);
}

TEST_F(PreferencesTest, ASecondGameIsRefused) {
  const Preferences first(directory);
  EXPECT_THAT([&] { Preferences second(directory); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

}  // namespace
}  // namespace vigil
