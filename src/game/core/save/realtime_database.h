// The cloud sync: mirrors the save under the signed-in player's id, brings a copy back, checks version, device and
// clock, and serves the server's time. Answers only leave records, which a poll acts on once a second. Without a
// user every operation starts the sign-in or does nothing, and the game runs on the device's store alone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "platform/cloud/cloud_client.h"

namespace vigil {

class Button;
class Label;

class RealtimeDatabase : public Manager<RealtimeDatabase> {
 public:
  // The signed-in user's id; empty until the start-up sequence has found one.
  std::string id;
  // A cloud or clock check has failed: the cash shop and the attendance reward stay closed.
  bool serverTimeCheck = false;
  // Server times in seconds since 1970, 0 until the read below that fills them has its answer.
  int serverTimeSec = 0;
  int serverTime01 = 0;
  int lastServerTimeSec = 0;
  // An upload was made since the check loop's last time stamp.
  bool serverSaving01 = false;

  int severSaveSecMax = 1800;
  int severLoadSecMax = 1800;
  // The least time between two loads of one account, from any device.
  int timeCheckCount = 1800;
  // The long wait of the check loop.
  float saveLoofCount = 300;

  Button* severSaveButton = nullptr;
  Button* severLoadButton = nullptr;
  Object* saveEffObj = nullptr;
  // Covers the game until the restart that applies a copy.
  Object* outScreen = nullptr;
  // These three are on the developer panel, and empty without it.
  Label* aaaaa = nullptr;
  Template FailText;
  Object* FailTextPos = nullptr;
  // Whether the player is in the town and out of the loading cover, where news of the start may be told; the travel
  // hands it in as it starts.
  std::function<bool()> inTown = [] { return true; };

  void onStart() override;

  // The save control, the periodic upload, the load control, and declining the offered copy.
  void InitDatabase();
  void SaveData();
  void LoadSave();
  void CancleLoad();

  // Stores a new "last seen" stamp and fills serverTimeSec; a right device clock clears serverTimeCheck. Does nothing
  // while the welcome-back gold still needs the old stamp.
  void TimeStampRead();
  // Fills lastServerTimeSec with the "last seen" stamp.
  void LastTimeStampRead();
  // Fills serverTimeSec, with the device's time when the server's cannot be had.
  void TimeStampReadNum();
  // Fills serverTime01.
  void TimeStampReadInt();

  // Fetches the ranking and opens its screen.
  void OnClickOrderBy();

  // The developer panel's controls.
  void TestInitDatabase();
  void OnClickMaxScores();
  void LoadLeaderboard();
  void OnClickUpdateChild();
  void OnClickPush();
  void TestCopyToClipboard();
  void FailList(const std::string& text);
  void PlayTimeCheckRead();

 private:
  using ValueHandler = std::function<void(const CloudValue&)>;
  enum class Upload { Periodic, Button };

  // The device's preference that is 1 once its play time has been compared with the cloud copy's.
  static constexpr const char* kComparedKey = "firstStartServer";

  // Seconds of play until a control may be used again, kept in a preference of the device.
  struct Cooldown {
    const char* key;
    int left = 0;
    bool running = false;
  };

  // realtime_database.cpp
  CloudClient& cloud() const;
  int64_t deviceSeconds() const;
  static std::string userFolder();
  static std::string userPath(const std::string& field);
  static bool userOrSignIn();
  // Records a failed check, which closes what needs a trusted clock.
  void failCheck(int element);
  // A handler for which a failed request is a failed check.
  CloudHandler checked(ValueHandler completed);
  // Does nothing without a user.
  void readChecked(const std::string& field, ValueHandler completed);
  Routine QuitGame();
  void resumeCooldown(Cooldown& cooldown, int length, Button* control);
  Routine runCooldown(Cooldown* cooldown, int length, Button* control);

  // realtime_database_transfer.cpp
  bool uploading() const { return isRunning(saveEffect_) || uploadsUnanswered_ > 0; }
  bool mayOverwriteCopy(Upload kind);
  void WriteSave(Upload kind);
  void uploadIfStillOwner(Upload kind, const CloudResult& owner);
  void uploadEnded(Upload kind, const CloudResult& result);
  Routine SaveEff();
  Routine SaveWait01();
  void LastLoadTimeCheckRead();
  void LoadData();
  void applyCopy();
  void LateAwakeLoad();
  void restartAfter(float delay);

  // realtime_database_checks.cpp
  Routine LateStart();
  void VersionCheckRead();
  void TotalPlayTimeCheckRead();
  void OnClickEventListner();
  void HandleValueChanged(const CloudResult& result);
  void DeviceCheckRead();
  // Whether another device has started with the account since this one did, and so owns it.
  bool claimedBy(const CloudValue& owner) const;
  void loseAccount();
  Routine SaveLoof();
  Routine SaveWait();
  void stampAndRead(const std::string& field, CloudHandler done);

  // What this run knows of the cloud copy. It is not overwritten before its play time has been compared with the
  // device's, nor while it has more and is on offer, unless the player has declined it.
  enum class CloudCopy { Unknown, Asking, Offered, Overwritable };
  CloudCopy cloudCopy_ = CloudCopy::Unknown;
  // Another device has claimed the account: what this one uploads would overwrite newer progress. A load or a
  // restart makes a new component, which claims the account again.
  bool claimedElsewhere_ = false;
  // Until the start-up sequence has claimed the account or given up, the owner is the device that started before.
  bool claiming_ = true;

  Cooldown saveCooldown_{"curSeverSaveSec"};
  Cooldown loadCooldown_{"curSeverLoadSec"};
  RoutineId saveEffect_;
  int uploadsUnanswered_ = 0;

  // The records that the poll acts on.
  std::vector<int> messages_;
  // What the start-up's comparison found is told in the town, where it was asked.
  std::vector<int> townMessages_;
  std::vector<std::function<void()>> actions_;
  std::string json;
  bool lateAwakeLoad = false;
  bool totalPlayCheckLoad = false;
  bool serverSaveButton = false;

  CloudSubscription deviceListener_;
  CloudSubscription leaderboardListener_;
  CloudGuard guard_;
};

}  // namespace vigil
