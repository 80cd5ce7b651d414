// DefenceManager: placing Guardians on the posts around the crystal, and releasing them.
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/hold_pos.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/presentation/night_set.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/stages/field/npc_manager.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/defence_manager.h"
#include "game/texts/text_ids.h"

namespace vigil {
namespace {

constexpr Color kPlacingTint{255, 188, 198, 255};
constexpr Color kRestingTint{0, 202, 255, 255};
constexpr Vec2 kStepOffPost{0, 0.5f};

}  // namespace

// Switches placing mode on or off, outside a run only. The crystal and the companion are hidden
// while Guardians are being placed.
void DefenceManager::HoldPosON() {
  if (dfOnOff) return;
  battlefield::stopHero();
  battlefield::placeHero(battlefield::kHeroHomeSpot);
  holdPosOnOff = !holdPosOnOff;
  cur_crystal->setActive(!holdPosOnOff);
  UnitManager::instance->draLadyObj->setActive(!holdPosOnOff);
  holdText->color = holdImage->color = holdPosOnOff ? kPlacingTint : kRestingTint;
  if (holdPosOnOff) {
    cur_dfMaps[0]->get<NightSet>()->HoldSetObjs();
    // The Guardians gather around the hero, so he is placed first. Those with a saved post stay on
    // it.
    battlefield::gatherGuardians(battlefield::Posts::Keep);
    tellInfo(info::kDragUnitToFix);
  } else {
    cur_dfMaps[0]->get<NightSet>()->DayTimeSetObjs();
    cur_dfMaps[0]->get<NPCManager>()->NPCON();
    UIManager::instance->dfOffButton->setActive(false);
  }

  for (Object* unit : UnitManager::instance->units) {
    if (!unit) continue;
    UnitFSM& guardian = *unit->get<UnitFSM>();
    guardian.holding = false;
    // A post's collider is on only in placing mode.
    if (guardian.holdPoscoll) guardian.holdPoscoll->setEnabled(holdPosOnOff);
    // This comes last, when holding and the post's collider already have their new state.
    guardian.HoldThisUnit();
  }
}

void DefenceManager::HoldOff() {
  if (!curUnitFSM || !curUnitFSM->holdOn) return;
  // Releasing a single Guardian also forgets its saved post. AllHoldOff leaves saveHold alone.
  curUnitFSM->saveHold = false;
  release(*curUnitFSM);
}

void DefenceManager::AllHoldOff() {
  for (Object* unit : scene().allWithTag(tag::kUnit)) {
    auto* guardian = unit->get<UnitFSM>();
    // Tagged objects without a UnitFSM, and Guardians that hold no post, are passed over.
    if (guardian && guardian->holdOn) release(*guardian);
  }
}

void DefenceManager::AllLoadHoldUnit() {
  for (Object* unit : scene().allWithTag(tag::kUnit)) {
    if (auto* guardian = unit->get<UnitFSM>()) guardian->LoadHold();
  }
}

void DefenceManager::release(UnitFSM& guardian) {
  guardian.holdOn = guardian.holding = false;
  UIManager::instance->dfOffButton->setActive(false);
  guardian.holdSign->setActive(false);
  // The Guardian moves half a unit along y, off the spot it was holding.
  guardian.setPosition(guardian.position() + kStepOffPost);
  Collider& body = *guardian.circleCollider2D;
  // On its post the body may be a pinned trigger; from here on it is solid and can move again.
  body.setTrigger(false);
  body.pinned = false;
  if (Collider* post = guardian.holdPoscoll) {
    post->setEnabled(holdPosOnOff);
    // The post drops its link to this Guardian, so it no longer counts as its holder.
    post->object().get<HoldPos>()->unitFSM = nullptr;
  }
  guardian.HoldThisUnit();
}

}  // namespace vigil
