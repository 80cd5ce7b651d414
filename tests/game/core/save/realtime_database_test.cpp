/*
 * Checks how the game saves to, loads from and compares itself with the player's cloud data. A
 * test boots a device, often plants values under the account's own paths, then presses buttons by
 * script or calls sync() directly, and reads back the cloud, the local save or the messages on
 * screen. Requests are answered only as scripted time passes or when deliver() is called, so a
 * test can change things in between. Two values recur: curSeverSaveSec, which stands at 1800 while
 * no cooldown runs, and serverTimeCheck, which is true while the check of the clock has not been
 * passed.
 */
#include <gmock/gmock.h>

#include "cloud/service.h"
#include "engine/widgets/button.h"
#include "game/core/save/write_json.h"
#include "game/meta/daily/ranking_manager.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "playtest/saves.h"
#include "support/cloud_game_test.h"

namespace vigil {
namespace {

using testing::HasSubstr;
using CloudSync = CloudGameTest;

TEST_F(CloudSync, ASaveStartsACooldownThatOutlivesARestart) {
  play("set diacost 4321");
  bootAndSettle();
  play(R"(tap OptionScreenOpen
          tap InitDatabase
          see "Please wait."
          until "Saved on server." 1.3
          wait 5
          quit
          boot
          tap OptionScreenOpen
          tap InitDatabase
          see "You can save again in 30 mins."
  )");
  const CloudValue copy = inCloud(mine("SaveData"));
  const Serialization uploaded = Serialization::fromJson(copy.json).value();
  EXPECT_EQ(uploaded.find("diacost"), 4321);
  EXPECT_EQ(inCloud(mine("TotalPlayTime")).toInt(), uploaded.find("totalPlayTime").value_or(-1));
  EXPECT_GT(inCloud(mine("TotalPlayTime")).toInt(), 0);

  // Makes the local save differ from the cloud copy, so an upload would show as changed JSON.
  WriteJson::instance->SetInt("diacost", 1);
  sync().SaveData();
  EXPECT_EQ(inCloud(mine("SaveData")).json, copy.json) << "the periodic upload also waits";
  // The cooldown counts down from 1800 and goes on from where it was after the restart: 1800 - 5 -
  // 1785 leaves 10 at most, less the time that starting took. Ten more seconds carry it through
  // its end and back to 1800. Without the 5 seconds from before the restart, about 15 would be
  // left.
  play("wait 1785\nexpect curSeverSaveSec < 10\nwait 10\nexpect curSeverSaveSec == 1800");
  sync().InitDatabase();
  play("wait 0.1");
  EXPECT_NE(inCloud(mine("SaveData")).json, copy.json);
}

// Until this start's claim the account still names the device that started before this one.
TEST_F(CloudSync, PressesBeforeTheStartUpClaimLoseNothing) {
  bootAndSettle();
  const std::string owner = mine("device"), copy = mine("SaveData");
  cloud().write(owner, CloudValue::quote("the device that started before"), {});
  // Unlike boot in the other tests, launch is followed by a loop that stops as soon as the Game
  // scene is there, so the presses come before the claim.
  play("quit\nlaunch");
  while (scene().name() != "Game") play("wait 0.1");
  for (int press = 0; press < 5; ++press) {
    sync().InitDatabase();
    play("wait 0.4");
  }
  // The early presses upload nothing, but they must not use up the cooldown either: the press
  // after the claim still has to save.
  EXPECT_FALSE(inCloud(copy).exists());
  play("wait 5\nnosee \"Only available on recently loaded devices.\"");
  play("tap OptionScreenOpen\ntap InitDatabase\nuntil \"Saved on server.\" 1.3");
}

TEST_F(CloudSync, ThePeriodicUploadIsSilentAndStartsNoCooldown) {
  bootAndSettle();
  sync().SaveData();
  // A save by hand pressed while the periodic upload is under way brings neither a message nor a
  // cooldown.
  sync().InitDatabase();
  play("wait 2\nnosee \"Saved on server.\"\nexpect curSeverSaveSec == 1800");
  const CloudValue copy = inCloud(mine("SaveData"));
  EXPECT_EQ(inCloud(mine("TotalPlayTime")).toInt(), Serialization::fromJson(copy.json).value().find("totalPlayTime"))
      << "a later start compares with the copy's own play time";
  // The flag outlasts the upload itself: it is still set after 2 seconds and must be clear 12
  // seconds later.
  EXPECT_TRUE(sync().serverSaving01);
  play("wait 12");
  EXPECT_FALSE(sync().serverSaving01);
}

TEST_F(CloudSync, AnAccountLoadsOnceInThirtyMinutes) {
  // The limit is exclusive: a load exactly 1800 seconds ago still blocks the next one, and 1801
  // seconds lets it through.
  for (const auto& [secondsAgo, granted] : {std::pair(1800, false), std::pair(1801, true)}) {
    newDevice();
    bootAndSettle();
    cloud().write(mine("SaveData"), R"({"keys":["GameStartAlready","diacost"],"values":[1,777]})", {});
    // The stamp is in milliseconds, as is the system clock, hence the factor of 1000.
    cloud().write(mine("loadTimeStamp"), std::to_string(playtest().system().now - secondsAgo * 1000), {});
    sync().LoadSave();
    play(granted ? "wait 3\nboot" : R"(until "Loading available in 30 mins" 1.1)");
    // A granted load replaces the local diamonds with 777, turns the load button off and clears
    // serverTimeCheck; a refused one does none of these.
    EXPECT_EQ(saved("diacost") == 777, granted);
    EXPECT_EQ(sync().severLoadButton->interactable, !granted);
    EXPECT_EQ(sync().serverTimeCheck, !granted);
  }
}

TEST_F(CloudSync, ALoadThatBringsNothingLeavesTheSaveAlone) {
  for (const bool carrierWritable : {true, false}) {
    newDevice();
    play("set diacost 55");
    bootAndSettle();
    // In the first round the cloud holds no copy at all. In the second it holds one, but a
    // directory stands where the carrier file should go, so the copy cannot be stored.
    if (!carrierWritable) {
      cloud().write(mine("SaveData"), R"({"keys":[],"values":[]})", {});
      std::filesystem::create_directories(WriteJson::instance->filePath + "/in the way");
    }
    sync().LoadSave();
    play("wait 3\nboot\nexpect diacost == 55\nexpect SeverLoad == 0");
    // Finding no copy turns the button off, while a failure to store one leaves it on for another
    // try.
    EXPECT_EQ(sync().severLoadButton->interactable, !carrierWritable);
  }
}

// Only the first start on a device tells what the comparison found; a copy with more play is offered at every start.
TEST_F(CloudSync, EveryStartComparesPlayTimes) {
  // The device has played 100 seconds, so the cloud's time is in turn absent, behind at 50 and
  // ahead at 500. The quoted entries are messages on screen; CancleLoad is the button that comes
  // with the offer to load.
  const std::tuple<const char*, std::string, bool> cases[] = {{"null", "\"No save data on server.\"", false},
                                                              {"50", "\"Cannot load data preceding\"", false},
                                                              {"500", "CancleLoad", true}};
  for (const auto& [cloudPlayTime, shown, again] : cases) {
    newDevice();
    play("set totalPlayTime 100");
    boot();
    cloud().write(mine("TotalPlayTime"), cloudPlayTime, {});
    play("until " + shown + " 3\nquit\nboot\nwait 3\n" + (again ? "see " : "nosee ") + shown);
  }
}

// A player who goes straight on to a fight is not told about the start over it, but once back in the town.
TEST_F(CloudSync, WhatTheStartFoundWaitsForThePlayersReturnToTheTown) {
  play(saveScript("late") + "set bossArenaTicket 9\nset firstStartServer 0");
  boot();
  play("tap BossLevelOpen\ntap WayPoint");
  // Ten looks 2 seconds apart cover 20 seconds, far longer than the 3 within which the message
  // appears at a start that stays in town.
  for (int check = 0; check < 10; ++check) play("wait 2\nnosee \"No save data on server.\"");
  // The hero of this save falls to the boss and is carried home.
  play("until DFButtonSet 120\nuntil \"No save data on server.\" 5");
}

TEST_F(CloudSync, AnOlderAppIsAskedToUpdate) {
  for (const auto& [minimum, outdated] : {std::pair("1.3", false), std::pair("1.31", true)}) {
    newDevice();
    cloud::Service(options.data).setMinimumVersion(minimum);
    play("set GameStartAlready 1\nlaunch");
    // Set between launch and boot, because the running engine holds the version and the comparison
    // comes later in the start.
    engine().device().facts.appVersion = "1.3";
    play(std::string("boot\nwait 0.5\n") + (outdated ? "see" : "nosee") + " \"not using the latest version\"");
  }
}

TEST_F(CloudSync, OnlyAClockWithin29SecondsClearsAFailedCheck) {
  bootAndSettle();
  for (const int drift : {29, -29, 30, -30}) {
    // Set beforehand, so that a false value afterwards can only come from the answer to this read.
    sync().serverTimeCheck = true;
    sync().TimeStampRead();
    const int64_t serverSeconds = playtest().system().now / 1000;
    // The clock moves after the request and before its answer, so serverTimeSec keeps the earlier
    // second and the device appears to be off by the whole drift. A drift of 29 either way passes;
    // 30 does not.
    playtest().system().now += drift * 1000;
    cloud().deliver();
    EXPECT_EQ(sync().serverTimeSec, serverSeconds);
    EXPECT_EQ(sync().serverTimeCheck, std::abs(drift) > 29) << drift;
  }
}

TEST_F(CloudSync, TheLastSeenStampWaitsForTheWelcomeBackGold) {
  bootAndSettle();
  // In milliseconds: 1234999 is read as 1234 seconds, with the rest dropped, not rounded up to
  // 1235.
  cloud().write(mine("timeStamp"), "1234999", {});
  CashShopManager::instance->timeGoldBonusOn = true;
  sync().TimeStampRead();
  sync().LastTimeStampRead();
  cloud().deliver();
  EXPECT_EQ(sync().lastServerTimeSec, 1234);
}

TEST_F(CloudSync, AClockPast2038ClosesWhatIsBoughtByTheDay) {
  // Beyond 2147483647, the last second that a signed 32-bit count can hold.
  options.clock = 2'200'000'000;
  bootAndSettle();
  play("wait 15");
  EXPECT_TRUE(sync().serverTimeCheck);
}

TEST_F(CloudSync, DeveloperControlsReachTheCloudAndTheRanking) {
  // Written before the boot, so that the setting is in place when the game starts.
  ASSERT_TRUE(writeFile(options.data / "settings.json", R"({"developer": true})"));
  bootAndSettle();
  play("tap OptionScreenOpen\ntap DeveloperPanelOpen\ntap OnClickUpdateChild\ntap OnClickPush\ntap FailList");
  play("tap LoadLeaderboard\ntap TestCopyToClipboard\ntap TestInitDatabase");
  // Twelve taps are more than the 10 entries expected at the end, so a list with a row for every
  // tap would fail.
  for (int i = 0; i < 12; ++i) play("tap OnClickMaxScores");
  EXPECT_THAT(inCloud(mine("")).json, HasSubstr(R"("score":100)"));
  EXPECT_TRUE(inCloud(mine("SaveData")).exists());
  EXPECT_EQ(playtest().system().clipboard, "Am I in the Clipboard?");

  sync().OnClickOrderBy();
  play("wait 0.6\nsee \"testEmail\"");
  EXPECT_EQ(RankingManager::instance->List.size(), 10u);
}

TEST_F(CloudSync, ThePlayTimeCheckErasesADeviceOnlyWhenTheCloudIsAhead) {
  for (const auto& [cloudTime, erased] : {std::pair("5", false), std::pair("5000", true)}) {
    newDevice();
    play("set diacost 55");
    bootAndSettle();
    // This check reads TotalTime, a different key from the TotalPlayTime that is compared at each
    // start.
    cloud().write(mine("TotalTime"), cloudTime, {});
    sync().PlayTimeCheckRead();
    play("wait 4\nboot\nexpect verFirst == 1");
    // The diamonds tell the outcome: 55 survives unless the device was erased, while verFirst is 1
    // in both cases.
    EXPECT_EQ(saved("diacost") != 55, erased);
  }
}

}  // namespace
}  // namespace vigil
