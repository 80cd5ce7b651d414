// The component itself: its records, the poll that acts on them, and the two cooldowns.
#include "game/core/save/realtime_database.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/button.h"
#include "game/core/boot/login.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/texts/text_ids.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace vigil {

void RealtimeDatabase::onStart() {
  start(LateStart());
  start(QuitGame());
  resumeCooldown(saveCooldown_, severSaveSecMax, severSaveButton);
  resumeCooldown(loadCooldown_, severLoadSecMax, severLoadButton);
  // Only the load control is barred here; the save control stays usable, and InitDatabase answers
  // a press during the cooldown with a message.
  severLoadButton->interactable = !loadCooldown_.running;
}

CloudClient& RealtimeDatabase::cloud() const { return device().cloud; }

int64_t RealtimeDatabase::deviceSeconds() const { return device().system.epochMilliseconds() / 1000; }

std::string RealtimeDatabase::userFolder() { return "users/" + Login::user->id; }

std::string RealtimeDatabase::userPath(const std::string& field) { return userFolder() + "/" + field; }

// Looks again after asking for the sign-in: a user found within that call counts at once,
// otherwise the caller drops its operation and keeps no record of it.
bool RealtimeDatabase::userOrSignIn() {
  if (!Login::user) Login::instance->ServicesSignIn();
  return Login::user.has_value();
}

void RealtimeDatabase::failCheck(int element) {
  serverTimeCheck = true;
  messages_.push_back(element);
}

CloudHandler RealtimeDatabase::checked(ValueHandler completed) {
  return guard_([this, completed = std::move(completed)](const CloudResult& result) {
    if (result.ok()) return completed(result.value);
    failCheck(info::kNetworkOff);
  });
}

void RealtimeDatabase::readChecked(const std::string& field, ValueHandler completed) {
  if (Login::user) cloud().read(userPath(field), checked(std::move(completed)));
}

Routine RealtimeDatabase::QuitGame() {
  for (;;) {
    co_await seconds(1);
    // Each list is emptied before it is walked, so a record added meanwhile, for instance by an
    // action, goes into a fresh list for a later pass and cannot upset the loop.
    for (const int element : std::exchange(messages_, {})) tellInfo(element);
    // A player who has gone straight on to a fight hears about the start only when back.
    if (inTown()) {
      for (const int element : std::exchange(townMessages_, {})) tellInfo(element);
    }
    for (const auto& action : std::exchange(actions_, {})) action();
    if (std::exchange(lateAwakeLoad, false)) applyCopy();
    if (std::exchange(totalPlayCheckLoad, false)) UIManager::instance->severDataLoadBlackScreen->setActive(true);
    if (std::exchange(serverSaveButton, false)) {
      start(SaveWait01());
      // uploadEnded has already set the cooldown running with its full length; without that the
      // routine's loop would end at once.
      start(runCooldown(&saveCooldown_, severSaveSecMax, severSaveButton));
    }
  }
}

// An idle cooldown is stored as its full length.
void RealtimeDatabase::resumeCooldown(Cooldown& cooldown, int length, Button* control) {
  // A stored 0 counts as running: with a length of 1800 the first second takes it to -1, which
  // resets it to 1800 and idle.
  cooldown.left = std::clamp(device().preferences.getInt(cooldown.key), 0, length);
  cooldown.running = cooldown.left != length;
  if (cooldown.running) start(runCooldown(&cooldown, length, control));
}

Routine RealtimeDatabase::runCooldown(Cooldown* cooldown, int length, Button* control) {
  while (cooldown->running) {
    co_await seconds(1);
    if (--cooldown->left <= 0) {
      cooldown->left = length;
      cooldown->running = false;
      control->interactable = true;
    }
    // Saved after the reset as well, so the value kept at the end is the full length, which the
    // next start reads as idle.
    device().preferences.setInt(cooldown->key, cooldown->left);
  }
}

}  // namespace vigil
