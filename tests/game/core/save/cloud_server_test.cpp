// The game against a real vigil-cloud on loopback.
#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

#include "support/cloud_game_test.h"
#include "support/cloud_process.h"

namespace vigil {
namespace {

namespace fs = std::filesystem;

class CloudServer : public CloudGameTest {
 protected:
  CloudServer() {
    options.cloud = server.url();
    options.clock = std::time(nullptr);
  }

  // A process has room for one game, so the other device is a process of its own.
  bool playOnOtherDevice(const std::string& script) {
    const fs::path file = otherDevice.path() / "script.play";
    const fs::path driver = fs::read_symlink("/proc/self/exe").replace_filename("vigil-playtest");
    const std::string command = fmt::format("'{}' --data '{}' --cloud {} '{}'", driver.string(),
                                            otherDevice.path().string(), server.url(), file.string());
    return writeFile(file, script) && std::system(command.c_str()) == 0;
  }

  void save() { play("tap OptionScreenOpen\ntap InitDatabase\nuntil \"Saved on server.\" 1.3\nwait 0.1"); }

  CloudProcess server;
  TempDirectory otherDevice;
};

TEST_F(CloudServer, ASecondDeviceTakesOverTheAccountAndItsSave) {
  const SavedValues progress = {{"goldcost", 123456}, {"diacost", 789},   {"MainLevel0", 21},
                                {"DfLevel", 17},      {"StageLimit3", 9}, {"GameStartAlready", 1}};
  std::string sameValues;
  for (const auto& [key, value] : progress) {
    playtest().store(key, value);
    sameValues += fmt::format("expect {} == {}\n", key, value);
  }
  play("set totalPlayTime 5000");
  bootAndSettle();
  save();

  fs::copy(options.data / "account.key", otherDevice.path());
  EXPECT_TRUE(playOnOtherDevice("boot\nuntil \"Latest data detected.\" 3\ntap LoadSave\nwait 3\nboot\n" + sameValues +
                                "quit\nboot\nwait 3\nnosee \"Latest data detected.\"\n" + sameValues));

  play(R"(until "Only available on recently loaded devices." 5)");
  EXPECT_TRUE(sync().serverTimeCheck);
}

TEST_F(CloudServer, AServerKilledInMidSaveIsNoSuccessAndPlayGoesOn) {
  bootAndSettle();
  const int playTime = saved("totalPlayTime");
  server.freeze();
  sync().InitDatabase();
  server.kill();
  play(R"(until "Network deactivated." 1.1)");
  for (int i = 0; i < 8; ++i) play("nosee \"Saved on server.\"\nwait 0.2");
  play("expect curSeverSaveSec == 1800");

  server.restart();
  EXPECT_FALSE(inCloud(mine("SaveData")).exists());
  EXPECT_FALSE(inCloud(mine("TotalPlayTime")).exists());
  save();
  EXPECT_TRUE(inCloud(mine("SaveData")).exists());
  play("wait 6");
  EXPECT_GT(saved("totalPlayTime"), playTime);
}

TEST_F(CloudServer, OnePlayerIsRefusedAnothersData) {
  play("set totalPlayTime 5000");
  bootAndSettle();
  save();
  const std::string theirs = mine("SaveData");

  newDevice();
  boot();
  play(R"(until "No save data on server." 3)");
  int refusals = 0;
  const auto count = [&](const CloudResult& result) { refusals += result.error == "that path is not yours"; };
  cloud().read(theirs, count);
  cloud().write(theirs, "null", count);
  cloud().deliver();
  EXPECT_EQ(refusals, 2);
}

}  // namespace
}  // namespace vigil
