/*
 * Builds the pop-up on which the player picks one of four avatars, and the docked button that
 * opens it. Each cell hands its picture, button and check mark to the matching entry of
 * UnitManager, and a tap calls that avatar's own method there. ShownInTown checks after each frame
 * whether the opening button may be seen.
 */
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"
#include "scenes/combat/combat_screens.h"
#include "scenes/kit/kit.h"

namespace vigil {
namespace {

constexpr float kCellSize = 300;

// Shows a button only while the hero is in the quiet town, the one place where he can change.
class ShownInTown : public Component {
 public:
  explicit ShownInTown(Object& button) : button_(button) {}

  void afterFrame() override {
    const DefenceManager& defence = *DefenceManager::instance;
    // All three must hold: the home map is the current stage, and neither of the two defence modes
    // is on.
    button_.setActive(StageManager::instance->curStageId == kHomeMap && !defence.dfOnOff && !defence.holdPosOnOff);
  }

 private:
  Object& button_;
};

// `avatar` counts from 1, the array from 0: avatar 1 fills avatars[0] and its slot is named
// "AvatarPlayer01".
void addCell(Box grid, int avatar, void (UnitManager::*choose)()) {
  UnitManager& party = *UnitManager::instance;
  UnitManager::Avatar& cell = party.avatars[avatar - 1];
  const SlotView slot =
      grid.slot("AvatarPlayer0" + std::to_string(avatar), kCellSize, [&party, choose] { (party.*choose)(); });
  // Reads the avatar's art, so buildParty() must have set it before this screen is built.
  slot.icon->setSprite(cell.art->name);
  // Lighter than other wells, so that a locked avatar's silhouette shows.
  slot.button->color = theme::unavailable;
  cell.image = slot.icon;
  cell.button = slot.button;
  cell.chosenMark = &Box(*slot.button).icon("icons/check", 84).pin(at::topRight, {-10, 10}).object();
}

}  // namespace

void buildAvatarSelection(Kit& kit) {
  UIManager& ui = *UIManager::instance;
  const Panel screen = kit.popup("AvatarSelectScreen", 760).closesAll();
  screen.heading(kit.text("avatarSelectTitle"));
  const Box grid = screen.grid(2, 24);
  addCell(grid, 1, &UnitManager::AvatarPlayer01);
  addCell(grid, 2, &UnitManager::AvatarPlayer02);
  addCell(grid, 3, &UnitManager::AvatarPlayer03);
  addCell(grid, 4, &UnitManager::AvatarPlayer04);
  screen.note(kit.text("avatarSelectHint"));
  ui.avatarSelectScreen = screen.screen();

  const Control opener =
      kit.docks.left.iconButton("AvatarSelectScreenOpen", "icons/good_avatar", [&ui] { ui.AvatarSelectScreenOpen(); });
  // The watcher gets an object of its own. Hiding the button then leaves the watcher active, and
  // it can show the button again.
  kit.scene().add("AvatarButton").add<ShownInTown>(opener.button->object());
}

}  // namespace vigil
