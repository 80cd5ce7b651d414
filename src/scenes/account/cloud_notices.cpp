/*
 * Builds the notices that the cloud sync shows and hands each to the manager that holds it. The
 * prompt goes to UIManager, while the cover and the sign go to RealtimeDatabase. Both managers
 * must exist before this runs, and the prompt's buttons keep a reference to the sync, so it must
 * outlive them.
 */
#include "game/core/save/realtime_database.h"
#include "game/core/ui/ui_manager.h"
#include "scenes/account/account_screens.h"

namespace vigil {
namespace {

Object* buildLoadPrompt(Kit& kit, RealtimeDatabase& sync) {
  const Panel prompt = kit.popup("severDataLoadBlackScreen");
  prompt.icon("icons/cloud_load", 180);
  prompt.heading(kit.text("loginLoadData01Text"));
  prompt.paragraph(kit.text("loginLoadData02Text"));
  prompt.buttons({plain("CancleLoad", kit.text("loginLoadData04Text"), [&sync] { sync.CancleLoad(); }),
                  confirm("LoadSave", kit.text("loginLoadData03Text"), [&sync] { sync.LoadSave(); })});
  // A new device is in the middle of the opening story when the offer comes.
  prompt.screen()->setParent(kit.layers.covers.object());
  return prompt.screen();
}

Object* buildRestartCover(Kit& kit) {
  const Box cover = kit.cover("outScreen");
  const Box middle = cover.column();
  middle.icon("icons/cloud_load", 220);
  middle.heading(kit.text("cloudLoading"));
  return cover.object();
}

// Comes back hidden. It hangs from the top right corner, 150 to the left and 12 less than the top
// bar's height down, so it overlaps the bar's lower edge slightly.
Object* buildSavingSign(Kit& kit) {
  const Box sign = kit.layers.messages.pill().named("saveEffObj").align(at::topRight, {-150, theme::topBarHeight - 12});
  sign.icon("icons/cloud_save", 56);
  sign.label(kit.text("cloudSaving"), theme::smallText);
  return sign.hidden().object();
}

}  // namespace

void buildCloudNotices(Kit& kit) {
  RealtimeDatabase& sync = *RealtimeDatabase::instance;
  UIManager::instance->severDataLoadBlackScreen = buildLoadPrompt(kit, sync);
  sync.outScreen = buildRestartCover(kit);
  sync.saveEffObj = buildSavingSign(kit);
}

}  // namespace vigil
