// Uploading the save, and bringing a copy back.
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/core/boot/login.h"
#include "game/core/save/realtime_database.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/daily/quest_manager.h"
#include "game/texts/text_ids.h"
#include "platform/preferences.h"

namespace vigil {
namespace {

constexpr float kSaveEffectTime = 2;
constexpr float kFollowUpDelay = 0.2f;
constexpr float kRestartDelay = 0.5f;

}  // namespace

void RealtimeDatabase::InitDatabase() {
  if (!userOrSignIn()) return;
  if (saveCooldown_.running) return tellInfo(info::kSaveCooldown);
  if (!uploading()) WriteSave(Upload::Button);
}

void RealtimeDatabase::SaveData() {
  if (userOrSignIn() && !uploading()) WriteSave(Upload::Periodic);
}

void RealtimeDatabase::WriteSave(Upload kind) {
  if (saveCooldown_.running) return;
  serverSaving01 = true;
  stop(saveEffect_);
  saveEffect_ = start(SaveEff());
  ++uploadsUnanswered_;
  cloud().write(userPath("SaveData"), WriteJson::instance->SaveJsonDB(),
                guard_([this, kind](const CloudResult& result) { uploadEnded(kind, result); }));
  if (kind == Upload::Button) tellInfo(info::kPleaseWait);
}

// Only the service's confirmation counts as saved; after a failure nothing stands in the way of another try.
void RealtimeDatabase::uploadEnded(Upload kind, const CloudResult& result) {
  --uploadsUnanswered_;
  if (!result.ok()) {
    logWarning("The upload failed: " + result.error);
    messages_.push_back(info::kNetworkOff);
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
  if (Login::user) {
    cloud().write(userPath("TotalPlayTime"), std::to_string(QuestManager::instance->totalPlayTime), {});
  }
  tellInfo(info::kSavedOnServer);
}

void RealtimeDatabase::LoadSave() {
  if (!userOrSignIn()) return;
  LastLoadTimeCheckRead();
  UIManager::instance->severDataLoadBlackScreen->setActive(false);
}

void RealtimeDatabase::CancleLoad() {
  device().preferences.setInt(kComparedKey, 1);
  UIManager::instance->severDataLoadBlackScreen->setActive(false);
}

void RealtimeDatabase::LastLoadTimeCheckRead() {
  readChecked("loadTimeStamp", [this](const CloudValue& stamp) {
    if (deviceSeconds() - stamp.toInt64() / 1000 <= timeCheckCount) return failCheck(info::kLoadCooldown);
    actions_.push_back([this] { LoadData(); });
  });
}

void RealtimeDatabase::LoadData() {
  if (!Login::user) return;
  cloud().write(userPath("loadTimeStamp"), CloudClient::kServerTimestamp, {});
  readChecked("SaveData", [this](const CloudValue& copy) {
    json = copy.json;
    lateAwakeLoad = true;
  });
}

void RealtimeDatabase::applyCopy() {
  const std::string& carrier = WriteJson::instance->filePath;
  if (writeFile(carrier, json)) return LateAwakeLoad();
  logWarning("The cloud copy was not applied: cannot write " + carrier);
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
