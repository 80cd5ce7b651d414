// The real game past its opening story, with a way to look at what the cloud holds.
#pragma once

#include "game/core/boot/login.h"
#include "game/core/save/realtime_database.h"
#include "platform/cloud/cloud_client.h"
#include "support/game_test.h"

namespace vigil {

class CloudGameTest : public GameTest {
 protected:
  static RealtimeDatabase& sync() { return *RealtimeDatabase::instance; }
  static std::string mine(const std::string& field) { return "users/" + Login::user.value().id + "/" + field; }
  CloudClient& cloud() { return engine().device().cloud; }

  void boot() { play("set GameStartAlready 1\nboot"); }
  // Past the start-up checks and their messages.
  void bootAndSettle() {
    boot();
    play("wait 8");
  }

  CloudValue inCloud(const std::string& path) {
    CloudValue found;
    cloud().read(path, [&](const CloudResult& result) { found = result.value; });
    cloud().deliver();
    return found;
  }
};

}  // namespace vigil
