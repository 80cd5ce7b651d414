/*
 * Taps are forwarded to the manager in charge of each journey. Only GoHome depends on portalOn:
 * PortalReset clears it and sets it again after the charge, and SelfDestroy clears it on leaving.
 * setOpen works apart from that, through the button, though it and PortalReset write the same
 * picture's colour.
 */
#include "game/stages/field/portal.h"

#include "engine/graphics/visual.h"
#include "engine/widgets/button.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/text_ids.h"

namespace vigil {
namespace {

constexpr float kChargeTime = 5;
constexpr Color kCharging{140, 140, 140, 120};
constexpr Color kCharged{255, 255, 255, 200};
constexpr Color kClosed{150, 150, 150, 255};

}  // namespace

void Portal::GoHome() {
  // A tap during the charge gets a message instead of the journey.
  if (!portalOn) return tellCostInfo(costInfo::kActivatesAfterEntry);
  SelfDestroy();
  BossLevelManager::instance->GoHome();
}

void Portal::GoFairyTown() { StageManager::instance->ReadyToFairyTown(); }

// The story starts its own night.
void Portal::DFStart() {
  if (!TutorialManager::instance->introing) DefenceManager::instance->EnterDFStage(DefenceManager::instance->dfLevel);
}

void Portal::setOpen(bool open) {
  touch->interactable = open;
  object().get<Visual>()->color = open ? kWhite : kClosed;
}

void Portal::GoOffense() { UIManager::instance->OffenseREScreenOpen(); }

void Portal::PortalReset() {
  Visual* picture = object().get<Visual>();
  portalOn = false;
  picture->color = kCharging;
  after(kChargeTime, [this, picture] {
    picture->color = kCharged;
    portalOn = true;
  });
}

void Portal::SelfDestroy() {
  // The exit stays uncharged after this, so PortalReset has to be called before it can be used
  // again.
  portalOn = false;
  setActive(false);
}

}  // namespace vigil
