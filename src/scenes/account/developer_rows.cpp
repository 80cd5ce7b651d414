/*
 * Adds the developer's buttons for trying out the cloud sync, and gives the sync places on the
 * same screen to write its results.
 */
#include "game/core/save/realtime_database.h"
#include "scenes/account/account_screens.h"

namespace vigil {

void addCloudDeveloperRows(Kit& kit, Box rows) {
  using Sync = RealtimeDatabase;
  Sync& sync = *Sync::instance;
  // Turns a member function into a button. The inner lambda copies the pointer, since the button
  // is pressed long after this function has returned.
  const auto control = [&](const char* name, const char* text, void (Sync::*operation)()) {
    return quiet(name, kit.text(text), [&sync, operation] { (sync.*operation)(); });
  };
  rows.buttons({control("TestInitDatabase", "developerUpload", &Sync::TestInitDatabase),
                control("PlayTimeCheckRead", "developerPlayTime", &Sync::PlayTimeCheckRead)});
  rows.buttons({control("OnClickMaxScores", "developerAddScore", &Sync::OnClickMaxScores),
                control("LoadLeaderboard", "developerLeaderboard", &Sync::LoadLeaderboard)});
  rows.buttons({control("OnClickUpdateChild", "developerUpdate", &Sync::OnClickUpdateChild),
                control("OnClickPush", "developerPush", &Sync::OnClickPush)});
  // The line's text is put together on each press, so it carries the id the sync has at that
  // moment.
  rows.buttons({control("TestCopyToClipboard", "developerClipboard", &Sync::TestCopyToClipboard),
                quiet("FailList", kit.text("developerFailLine"), [&sync] { sync.FailList("id: " + sync.id); })});

  sync.aaaaa = &rows.note();
  const Box lines = rows.column(0);
  sync.FailTextPos = lines.object();
  // Each call adds one more note to the column. The Box is captured by copy because the local one
  // is gone by then.
  sync.FailText = [lines]() -> Object& { return lines.note().object(); };
}

}  // namespace vigil
