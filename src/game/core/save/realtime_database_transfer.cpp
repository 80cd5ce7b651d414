// Uploading the save, and bringing a copy back.
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/core/boot/login.h"
#include "game/core/save/realtime_database.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/texts/text_ids.h"
#include "platform/preferences.h"

namespace vigil {
namespace {

constexpr float kSaveEffectTime = 2;
constexpr float kFollowUpDelay = 0.2f;
constexpr float kRestartDelay = 0.5f;

// What the player is told of an upload that failed: a refusal for its size or for the room on the server is no lost
// network.
int uploadFailure(const CloudResult& result) {
  if (result.tooLarge()) return info::kSaveTooLarge;
  return result.storeFull() ? info::kServerStoreFull : info::kNetworkOff;
}

}  // namespace

void RealtimeDatabase::InitDatabase() {
  if (!userOrSignIn()) return;
  if (claimedElsewhere_) return tellInfo(info::kOnlyOnRecentDevice);
  if (saveCooldown_.running) return tellInfo(info::kSaveCooldown);
  if (!uploading()) WriteSave(Upload::Button);
}

void RealtimeDatabase::SaveData() {
  if (userOrSignIn() && !claimedElsewhere_ && !uploading()) WriteSave(Upload::Periodic);
}

// A copy with more play than this device's is offered before anything overwrites it.
bool RealtimeDatabase::mayOverwriteCopy(Upload kind) {
  if (cloudCopy_ == CloudCopy::Overwritable) return true;
  // A comparison that failed is asked again; but not before the start-up claim, which comes first.
  if (cloudCopy_ == CloudCopy::Unknown && !claiming_) TotalPlayTimeCheckRead();
  if (kind == Upload::Button && cloudCopy_ == CloudCopy::Offered) {
    UIManager::instance->severDataLoadBlackScreen->setActive(true);
  } else if (kind == Upload::Button) {
    tellInfo(info::kPleaseWait);
  }
  return false;
}

void RealtimeDatabase::WriteSave(Upload kind) {
  if (saveCooldown_.running || !mayOverwriteCopy(kind)) return;
  serverSaving01 = true;
  stop(saveEffect_);
  saveEffect_ = start(SaveEff());
  ++uploadsUnanswered_;
  // The listener hears of another device's start only at its next poll, so the owner is asked just before.
  cloud().read(userPath("device"), guard_([this, kind](const CloudResult& owner) { uploadIfStillOwner(kind, owner); }));
  if (kind == Upload::Button) tellInfo(info::kPleaseWait);
}

// The copy and its play time go together, so that a later start compares with the play of the copy itself.
void RealtimeDatabase::uploadIfStillOwner(Upload kind, const CloudResult& owner) {
  if (owner.ok() && claimedBy(owner.value)) loseAccount();
  if (!owner.ok()) return uploadEnded(kind, owner);
  if (claimedElsewhere_ || !Login::user) return uploadEnded(kind, {.error = "the account is not this device's"});
  // The play time as saved, which the copy holds and a device that loads it starts from.
  WriteJson& store = *WriteJson::instance;
  const CloudClient::Changes copy = {{"SaveData", store.SaveJsonDB()},
                                     {"TotalPlayTime", std::to_string(store.GetInt("totalPlayTime"))}};
  cloud().update(userFolder(), copy, guard_([this, kind](const CloudResult& result) { uploadEnded(kind, result); }));
}

// Only the service's confirmation counts as saved; after a failure nothing stands in the way of another try.
void RealtimeDatabase::uploadEnded(Upload kind, const CloudResult& result) {
  --uploadsUnanswered_;
  if (!result.ok()) {
    logWarning("The upload failed: " + result.error);
    // A device that has lost the account has been told so already.
    if (!claimedElsewhere_) messages_.push_back(uploadFailure(result));
    stop(saveEffect_);
    saveEffObj->setActive(false);
    serverSaving01 = false;
    return;
  }
  logInfo("The save was uploaded");
  if (kind == Upload::Periodic) return;
  serverSaveButton = true;
  saveCooldown_.running = true;
  saveCooldown_.left = severSaveSecMax;
}

// The sign shows for the first half; no upload starts until the second is over.
Routine RealtimeDatabase::SaveEff() {
  saveEffObj->setActive(true);
  co_await seconds(kSaveEffectTime);
  saveEffObj->setActive(false);
  co_await seconds(kSaveEffectTime);
}

Routine RealtimeDatabase::SaveWait01() {
  co_await seconds(kFollowUpDelay);
  tellInfo(info::kSavedOnServer);
}

void RealtimeDatabase::LoadSave() {
  if (!userOrSignIn()) return;
  LastLoadTimeCheckRead();
  UIManager::instance->severDataLoadBlackScreen->setActive(false);
}

// Declining the copy is choosing to overwrite it.
void RealtimeDatabase::CancleLoad() {
  device().preferences.setInt(kComparedKey, 1);
  if (cloudCopy_ == CloudCopy::Offered) cloudCopy_ = CloudCopy::Overwritable;
  UIManager::instance->severDataLoadBlackScreen->setActive(false);
}

void RealtimeDatabase::LastLoadTimeCheckRead() {
  readChecked("loadTimeStamp", [this](const CloudValue& stamp) {
    if (deviceSeconds() - stamp.toInt64() / 1000 <= timeCheckCount) return failCheck(info::kLoadCooldown);
    actions_.push_back([this] { LoadData(); });
  });
}

void RealtimeDatabase::LoadData() {
  readChecked("SaveData", [this](const CloudValue& copy) {
    json = copy.json;
    lateAwakeLoad = true;
  });
}

// Only a copy in hand counts as the account's load, so that after a failure it may try again at once.
void RealtimeDatabase::applyCopy() {
  const std::string& carrier = WriteJson::instance->filePath;
  if (!writeFile(carrier, json)) {
    logWarning("The cloud copy was not applied: cannot write " + carrier);
    return tellInfo(info::kCopyNotStored);
  }
  if (Login::user) cloud().write(userPath("loadTimeStamp"), CloudClient::kServerTimestamp, {});
  LateAwakeLoad();
}

void RealtimeDatabase::LateAwakeLoad() {
  Preferences& preferences = device().preferences;
  preferences.setInt(kComparedKey, 1);
  if (aaaaa) aaaaa->setText(std::string(kComparedKey) + "1");
  outScreen->setActive(true);
  preferences.setInt("SeverLoad", 1);
  // One second short of idle, so that the restarted game runs the cooldown.
  loadCooldown_.running = true;
  loadCooldown_.left = severLoadSecMax - 1;
  preferences.setInt(loadCooldown_.key, loadCooldown_.left);
  severLoadButton->interactable = false;
  restartAfter(kRestartDelay);
}

void RealtimeDatabase::restartAfter(float delay) {
  after(delay, [this] { scene().load("Awake"); });
}

}  // namespace vigil
