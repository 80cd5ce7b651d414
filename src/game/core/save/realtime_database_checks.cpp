// The start-up checks, the loop that repeats them, and the server's time.
#include <cstdlib>

#include "game/core/boot/login.h"
#include "game/core/saturating.h"
#include "game/core/save/realtime_database.h"
#include "game/core/save/write_json.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/daily/quest_manager.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "game/texts/text_ids.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace vigil {
namespace {

constexpr int kUserPolls = 11;
constexpr float kShortLoopWait = 15;
constexpr int kDeviceChecksPerCycle = 2;
constexpr int kClockTolerance = 29;

// The stamps are in milliseconds: 1500000000999 gives 1500000000. A time beyond int becomes
// kLargestInt, which TimeStampRead looks for.
int stampSeconds(const CloudValue& stamp) { return saturate(stamp.toInt64() / 1000); }

}  // namespace

// Waits for the user, then takes the steps a second apart. The claim has to come before the
// listener and the loop, because both compare the stored device with this one and would otherwise
// find the device that started before. Without a user after eleven waits none of these steps run.
Routine RealtimeDatabase::LateStart() {
  for (int startCount = 1; !Login::user; ++startCount) {
    co_await seconds(1);
    if (startCount == kUserPolls) {
      tellInfo(info::kLoginFailed);
      claiming_ = false;
      co_return;
    }
  }
  id = Login::user->id;

  co_await seconds(1);
  VersionCheckRead();

  co_await seconds(1);
  if (Login::user) cloud().write(userPath("device"), CloudValue::quote(device().facts.identifier), {});
  claiming_ = false;

  // At every start, since another device may have played on meanwhile.
  co_await seconds(1);
  TotalPlayTimeCheckRead();

  co_await seconds(1);
  OnClickEventListner();

  co_await seconds(1);
  start(SaveLoof());
}

void RealtimeDatabase::VersionCheckRead() {
  if (!Login::user) {
    serverTimeCheck = true;
    return tellInfo(info::kLoginFailed);
  }
  cloud().read("Version", checked([this](const CloudValue& version) {
                 // The app's version is a float, so 1.3 equals the minimum 1.3 only in that precision.
                 const std::optional<double> minimum = version.number();
                 // An entry that holds no number sets no minimum, so the check passes.
                 if (minimum && WriteJson::instance->ver < static_cast<float>(*minimum))
                   failCheck(info::kUpdateRequired);
               }));
}

// Offers a copy with more play than this device's. Only the first comparison on a device tells the other outcomes.
void RealtimeDatabase::TotalPlayTimeCheckRead() {
  if (!Login::user) return;
  const bool firstStart = device().preferences.getInt(kComparedKey) == 0;
  device().preferences.setInt(kComparedKey, 1);
  // Set before the request, since mayOverwriteCopy starts a comparison only in Unknown and so does
  // not ask twice while this one is open.
  cloudCopy_ = CloudCopy::Asking;
  cloud().read(userPath("TotalPlayTime"), guard_([this, firstStart](const CloudResult& result) {
                 if (!result.ok()) {
                   // The next upload attempt then asks again.
                   cloudCopy_ = CloudCopy::Unknown;
                   return failCheck(info::kNetworkOff);
                 }
                 const int cloudPlayTime = result.value.toInt();
                 // Equal play is not ahead: with 5000 on the device, a copy with 5000 may be
                 // overwritten and one with 5001 is offered.
                 const bool ahead = QuestManager::instance->totalPlayTime < cloudPlayTime;
                 cloudCopy_ = ahead ? CloudCopy::Offered : CloudCopy::Overwritable;
                 if (ahead) totalPlayCheckLoad = true;
                 if (ahead || !firstStart) return;
                 townMessages_.push_back(cloudPlayTime == 0 ? info::kNoServerSave : info::kCannotLoadOlderData);
               }));
}

void RealtimeDatabase::OnClickEventListner() {
  if (!Login::user) return;
  deviceListener_ =
      cloud().listen(userPath("device"), [this](const CloudResult& result) { HandleValueChanged(result); });
}

void RealtimeDatabase::HandleValueChanged(const CloudResult& result) {
  // The reported value is only a signal; the owner is read afresh, and a failed report is ignored.
  if (result.ok()) DeviceCheckRead();
}

void RealtimeDatabase::DeviceCheckRead() {
  readChecked("device", [this](const CloudValue& owner) {
    if (claimedBy(owner)) loseAccount();
  });
}

bool RealtimeDatabase::claimedBy(const CloudValue& owner) const {
  // An empty entry names no owner, so it does not cost this device the account.
  return !owner.text.empty() && owner.text != device().facts.identifier;
}

void RealtimeDatabase::loseAccount() {
  claimedElsewhere_ = true;
  failCheck(info::kOnlyOnRecentDevice);
}

Routine RealtimeDatabase::SaveLoof() {
  // With saveLoofCount at 300 a cycle lasts 15 + 300 + 15 + 300 + 15 = 645 seconds and starts
  // three time stamps and two device checks. SaveWait is started, not awaited, so its second is
  // not added to the cycle.
  for (;;) {
    for (int check = 0; check < kDeviceChecksPerCycle; ++check) {
      co_await seconds(kShortLoopWait);
      start(SaveWait());
      co_await seconds(saveLoofCount);
      DeviceCheckRead();
    }
    co_await seconds(kShortLoopWait);
    start(SaveWait());
  }
}

Routine RealtimeDatabase::SaveWait() {
  co_await seconds(1);
  TimeStampRead();
  serverSaving01 = false;
}

// If the write is lost the read finds an older stamp, which must not pass for the time now.
void RealtimeDatabase::stampAndRead(const std::string& field, CloudHandler done) {
  if (!Login::user) return;
  // Shared by both handlers, which may run after this method has returned. The read's handler
  // takes the write's result from here, so the write must be answered first.
  auto written = std::make_shared<CloudResult>();
  cloud().write(userPath(field), CloudClient::kServerTimestamp,
                [written](const CloudResult& result) { *written = result; });
  cloud().read(userPath(field), [written, done = std::move(done)](const CloudResult& result) {
    done(written->ok() ? result : *written);
  });
}

void RealtimeDatabase::TimeStampRead() {
  if (CashShopManager::instance->timeGoldBonusOn) return;
  stampAndRead("timeStamp", checked([this](const CloudValue& stamp) {
                 serverTimeSec = stampSeconds(stamp);
                 // From 2038 on the time no longer fits a saved value, and what is bought by the day would be lost at
                 // once.
                 if (serverTimeSec == kLargestInt) return failCheck(info::kDeviceTimeWrong);
                 // With a device clock at 1000, stamps from 971 to 1029 clear the flag; a larger
                 // gap leaves it as it was.
                 if (std::abs(deviceSeconds() - serverTimeSec) <= kClockTolerance) serverTimeCheck = false;
               }));
}

void RealtimeDatabase::LastTimeStampRead() {
  if (!Login::user) return;
  // Reads without stamping first, so the earlier stamp is what arrives; a failure leaves the field
  // unchanged.
  cloud().read(userPath("timeStamp"), guard_([this](const CloudResult& result) {
                 if (result.ok()) lastServerTimeSec = stampSeconds(result.value);
               }));
}

void RealtimeDatabase::TimeStampReadNum() {
  stampAndRead("TimeStampReadNum", guard_([this](const CloudResult& result) {
                 if (!result.ok()) failCheck(info::kNetworkOff);
                 serverTimeSec = result.value.exists() ? stampSeconds(result.value) : saturate(deviceSeconds());
               }));
}

void RealtimeDatabase::TimeStampReadInt() {
  stampAndRead("TimeStampReadInt", guard_([this](const CloudResult& result) {
                 // Unlike TimeStampReadNum, this records no failed check and puts no device time
                 // in its place: without a value the field keeps what it had.
                 if (result.value.exists()) serverTime01 = stampSeconds(result.value);
               }));
}

}  // namespace vigil
