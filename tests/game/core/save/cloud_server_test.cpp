// The game against a real vigil-cloud on loopback.
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <ctime>

#include "cloud/protocol.h"
#include "game/core/save/serialization.h"
#include "game/core/save/write_json.h"
#include "game/meta/summon/gamble_manager.h"
#include "support/cloud_game_test.h"
#include "support/cloud_process.h"
#include "support/flaky_link.h"

namespace vigil {
namespace {

namespace fs = std::filesystem;

class CloudServer : public CloudGameTest {
 protected:
  CloudServer() {
    options.cloud = server.url();
    options.clock = std::time(nullptr);
  }

  // A process has room for one game, so another device is a process of its own, on this device's account, and
  // reaches the server from an address of its own.
  bool playOn(const fs::path& device, const FlakyLink& peer, const std::string& script) {
    fs::create_directories(device);
    fs::copy(options.data / "account.key", device, fs::copy_options::skip_existing);
    const fs::path file = device / "script.play";
    const fs::path driver = fs::read_symlink("/proc/self/exe").replace_filename("vigil-playtest");
    const std::string command =
        fmt::format("'{}' --data '{}' --cloud {} '{}'", driver.string(), device.string(), peer.url(), file.string());
    return writeFile(file, script) && std::system(command.c_str()) == 0;
  }
  bool playOnOtherDevice(const std::string& script) { return playOn(otherDevice.path(), secondPeer, script); }

  void save() { play("tap OptionScreenOpen\ntap InitDatabase\nuntil \"Saved on server.\" 1.3\nwait 0.1"); }
  int diamondsInCloud() {
    return Serialization::fromJson(inCloud(mine("SaveData")).json).value().find("diacost").value_or(-1);
  }

  // This device saves 111 diamonds after 5000 s of play; then another, with more play, starts and saves 999.
  void savedHereThenOnAnotherDevice() {
    play("set totalPlayTime 5000\nset diacost 111");
    bootAndSettle();
    save();
    ASSERT_TRUE(
        playOnOtherDevice("set GameStartAlready 1\nset totalPlayTime 9000\nset diacost 999\nboot\nwait 8\n"
                          "tap OptionScreenOpen\ntap InitDatabase\nuntil \"Saved on server.\" 1.3\nwait 0.5\nquit"));
    ASSERT_EQ(diamondsInCloud(), 999);
  }

  CloudProcess server;
  FlakyLink secondPeer{server.url(), "127.0.0.3"}, thirdPeer{server.url(), "127.0.0.4"};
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

  EXPECT_TRUE(playOnOtherDevice("boot\nuntil \"Latest data detected.\" 3\ntap LoadSave\nwait 3\nboot\n" + sameValues +
                                "quit\nboot\nwait 3\nnosee \"Latest data detected.\"\n" + sameValues));

  play(R"(until "Only available on recently loaded devices." 5)");
  EXPECT_TRUE(sync().serverTimeCheck);
}

// Whether it would save by hand after its cooldown or by itself at the summon shop's sixteenth reset, a device that
// another has claimed leaves the newer copy alone, and a third device loads that.
TEST_F(CloudServer, ADeviceThatLostTheAccountUploadsNothing) {
  for (const bool byHand : {true, false}) {
    SCOPED_TRACE(byHand ? "by hand" : "by itself");
    newDevice();
    fs::remove_all(otherDevice.path());
    savedHereThenOnAnotherDevice();
    play("wait 1800\nexpect curSeverSaveSec == 1800");
    if (byHand) {
      play("tap InitDatabase\nsee \"Only available on recently loaded devices.\"\nwait 3");
    } else {
      for (int reset = 0; reset < 16; ++reset) GambleManager::instance->ResetItem();
      play("wait 3");
    }
    EXPECT_EQ(diamondsInCloud(), 999);
    EXPECT_TRUE(playOn(otherDevice.path() / "third", thirdPeer, R"(set GameStartAlready 1
                                                        boot
                                                        until "Latest data detected." 3
                                                        tap LoadSave
                                                        wait 3
                                                        boot
                                                        expect diacost == 999)"));
  }
}

TEST_F(CloudServer, ARestartOffersTheNewerCopyBeforeUploadingAndDecliningIsAChoice) {
  savedHereThenOnAnotherDevice();
  play("quit\nboot\nuntil \"Latest data detected.\" 3");
  sync().InitDatabase();
  sync().SaveData();
  play("wait 3\nsee CancleLoad");
  EXPECT_EQ(diamondsInCloud(), 999);

  play("tap CancleLoad");
  save();
  EXPECT_EQ(diamondsInCloud(), 111);
}

// Only a copy in hand counts as the account's load: a download that is lost on the way, or a copy that the device
// cannot store, leaves it free to try again at once, and the player is told what went wrong.
TEST_F(CloudServer, ALoadThatFailsDoesNotCountAgainstTheAccount) {
  FlakyLink link(server.url());
  options.cloud = link.url();
  bootAndSettle();
  cloud().write(mine("SaveData"), R"({"keys":["GameStartAlready","diacost"],"values":[1,777]})", {});
  link.lose([](const std::string& method, const std::string& path) {
    return method == "GET" && path.ends_with("/SaveData");
  });
  sync().LoadSave();
  play(R"(until "Network deactivated." 3)");

  link.lose({});
  const fs::path carrier = WriteJson::instance->filePath;
  fs::create_directories(carrier / "in the way");
  sync().LoadSave();
  play(R"(until "Cannot load from server" 3)");

  fs::remove_all(carrier);
  sync().LoadSave();
  play("wait 3\nboot\nexpect diacost == 777");
}

// A save that the server refuses for its size is not reported as a lost network, and can be tried again.
TEST_F(CloudServer, ASaveTooLargeForTheServerSaysSo) {
  bootAndSettle();
  for (int key = 0; key < 30000; ++key) WriteJson::instance->SetInt(fmt::format("TooManyKeys{}", key), key);
  ASSERT_GT(WriteJson::instance->SaveJsonDB().size(), cloud::kMaxBodyBytes);
  play(
      "tap OptionScreenOpen\ntap InitDatabase\nuntil \"the save data is too large\" 3\nexpect curSeverSaveSec == 1800");
  EXPECT_FALSE(inCloud(mine("SaveData")).exists());
}

// A server whose storage is full is not a lost network either.
TEST_F(CloudServer, ASaveRefusedForAFullServerSaysSo) {
  CloudProcess small({"--max-store-bytes", "600kB"});
  options.cloud = small.url();
  bootAndSettle();
  const std::string filler = '"' + std::string(200'000, 'x') + '"';
  int status = 0;
  for (int part = 0; part < 5 && status != cloud::kInsufficientStorage; ++part) {
    cloud().write(mine(fmt::format("filler{}", part)), filler,
                  [&](const CloudResult& result) { status = result.status; });
    cloud().deliver();
  }
  ASSERT_EQ(status, cloud::kInsufficientStorage);
  play(
      "tap OptionScreenOpen\ntap InitDatabase\nuntil \"the server's storage is full\" 3\nexpect curSeverSaveSec == "
      "1800");
  EXPECT_FALSE(inCloud(mine("SaveData")).exists());
}

// A save that a busy server turns down, saying when to ask again, is tried once more after that wait, while play goes
// on; only when that fails too is the player told.
TEST_F(CloudServer, ASaveThatABusyServerTurnsDownIsTriedOnceMore) {
  std::atomic<int> uploads = 0;
  std::atomic<int> refused = 2;
  FlakyLink link(server.url());
  options.cloud = link.url();
  bootAndSettle();
  link.refuse([&](const std::string& method, const std::string&) { return method == "PATCH" && ++uploads <= refused; },
              cloud::kUnavailable, "2");
  const std::string upload = "tap InitDatabase\nwait 1.9\nnosee \"Network deactivated.\"\n";
  play("tap OptionScreenOpen\n" + upload + R"(until "Network deactivated." 1)");
  EXPECT_EQ(uploads, 2);
  EXPECT_FALSE(inCloud(mine("SaveData")).exists());

  refused = 3;
  play("wait 3\n" + upload + "nosee \"Saved on server.\"\nuntil \"Saved on server.\" 1.5");
  EXPECT_EQ(uploads, 4);
  EXPECT_TRUE(inCloud(mine("SaveData")).exists());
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
