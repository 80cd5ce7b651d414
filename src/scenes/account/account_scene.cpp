#include "scenes/account/account_scene.h"

#include "game/core/boot/login.h"
#include "game/core/save/realtime_database.h"
#include "game/core/ui/ui_manager.h"
#include "scenes/account/account_screens.h"

namespace vigil {

// The sign-in starts first, since the cloud sync asks it for the user at once.
void addAccountManagers(Scene& scene) {
  scene.add("Login").add<Login>();
  scene.add("RealtimeDatabase").add<RealtimeDatabase>();
}

void buildAccount(Kit& kit) {
  const Box rows = *UIManager::instance->OptionScreen->find("CloudRows")->get<Widget>();
  addCloudSaveRows(kit, rows);
  addAccountRows(kit, rows);
  buildCloudNotices(kit);
  if (Object* developerRows = kit.layers.popups.object()->find("CloudDeveloperRows")) {
    addCloudDeveloperRows(kit, *developerRows->get<Widget>());
  }
}

}  // namespace vigil
