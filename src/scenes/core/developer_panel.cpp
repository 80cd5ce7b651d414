/*
 * Builds a pop-up of developer tools: buttons that call straight into the managers, a switch for
 * automatic selling and a column for the wallet's failure lines. The tools look up their manager
 * only when pressed, whereas `CostManager` is written to during building and must exist by then.
 */
#include "game/collection/archive/level_manager.h"
#include "game/collection/bag/inventory.h"
#include "game/core/presentation/camera_shake.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "scenes/core/core_screens.h"

namespace vigil {
namespace {

void addAutoSellSwitch(Kit& kit, Box rows) {
  const Control box = rows.checkBox("setAutoSell", kit.text("developerAutoSell"), {});
  box.icon->setActive(false);
  // The handler is set afterwards because it needs the tick's icon, which exists only once the
  // check box has been made.
  box.button->onClick = [tick = box.icon] {
    Inventory& bag = *Inventory::instance;
    bag.setAutoSell(!bag.autoSell);
    // Read back from the bag, so the tick shows the value that was really set.
    tick->setActive(bag.autoSell);
  };
}

}  // namespace

Object* buildDeveloperPanel(Kit& kit) {
  const Panel panel = kit.popup("DeveloperPanel", 960, 1640).hideOnClose();
  panel.header(kit.text("developerTitle"));
  const Box rows = panel.list().content.named("DeveloperRows");
  // What these do happens behind the panel, so they put it away first.
  const auto tool = [&](const char* name, const char* label, void (*action)()) {
    // The handler copies the screen and the action, because it runs long after this function has
    // returned. `action` is a plain function pointer, so the lambdas passed in can capture
    // nothing.
    return quiet(name, kit.text(label), [screen = panel.screen(), action] {
      screen->setActive(false);
      UIManager::instance->AllScreenClose();
      action();
    });
  };
  rows.buttons({tool("StartIntro", "developerGuidedStart", [] { TutorialManager::instance->StartIntro(); }),
                tool("TutoEnter", "developerMissionLog", [] { TutorialManager::instance->TutoEnter(); })});
  rows.buttons({tool("GoldButton", "developerCollectCoins", [] { CostManager::instance->GoldButton(); }),
                tool("ShakeCamera", "developerShake", [] { CameraShake::instance->ShakeCamera(); })});
  rows.buttons({tool("SetLevelContents", "developerLevels", [] { LevelManager::instance->SetLevelContents(); }),
                tool("PlayerPlusScreen", "developerHeroPlus", [] { MainManager::instance->PlayerPlusScreen(); })});
  addAutoSellSwitch(kit, rows);
  rows.column(12).named("StageDeveloperRows");
  rows.column(12).named("CloudDeveloperRows");

  const Box lines = rows.column(0);
  CostManager::instance->FailTextPos = lines.object();
  // Each call adds another note to the column. The box is captured by value, since the local
  // variable does not outlive this function.
  CostManager::instance->FailText = [lines]() -> Object& { return lines.note().object(); };
  return panel.screen();
}

}  // namespace vigil
