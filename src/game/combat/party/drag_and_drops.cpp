#include "game/combat/party/drag_and_drops.h"

#include "engine/core/scene.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/camera.h"
#include "engine/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/widgets/screen.h"
#include "game/collection/bag/inventory.h"
#include "game/combat/fighters/hold_pos.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/aura_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/stages/field/event_hamjel.h"
#include "game/stages/field/event_unit.h"
#include "game/stages/field/gold_touch.h"
#include "game/stages/field/gold_unit_touch.h"
#include "game/stages/modes/defence_manager.h"

namespace vigil {
namespace {

constexpr float kTouchReach = 0.5f;
constexpr float kGrabRadius = 0.85f;
constexpr Vec2 kGrabOffset{0, 0.65f};
constexpr float kLeft = -18, kRight = 19.4f, kBottom = -23.96f, kHeroTop = 23.96f, kGuardianTop = 22.51f;

Vec2 withinField(Vec2 point, float top) {
  return {std::clamp(point.x, kLeft, kRight), std::clamp(point.y, kBottom, top)};
}

bool placingGuardians() { return DefenceManager::instance->holdPosOnOff; }

void orderHero(Vec2 touch) {
  if (placingGuardians()) {
    tellCostInfo(costInfo::kCannotBeginDuringPlacement);
  } else {
    UnitManager::instance->hero->MoveTo(withinField(touch, kHeroTop));
  }
}

// Offers to release a pinned Guardian.
void selectPinned(UnitFSM& guardian) {
  DefenceManager::instance->curUnitFSM = &guardian;
  UIManager::instance->dfOffButton->setActive(true);
}

void pressPost(const HoldPos& post) {
  if (!post.unitFSM) return;
  if (post.unitFSM->holdOn) return selectPinned(*post.unitFSM);
  post.unitFSM->circleCollider2D->setTrigger(false);
}

// False when the object is neither a coin nor a chest.
bool collect(const Object& pressed) {
  if (pressed.tag == tag::kChest) pressed.get<EventUnit>()->OpenUI();
  if (pressed.tag != tag::kCoin) return pressed.tag == tag::kChest;
  if (auto* coin = pressed.get<GoldTouch>()) coin->TouchGold();
  if (auto* coin = pressed.get<GoldUnitTouch>()) coin->TouchGold();
  return true;
}

void placeAura(const Object& pressed, Vec2 touch) {
  if (pressed.tag == tag::kHero) return AuraManager::instance->AuraSkillButtonPlayer();
  AuraManager::instance->AuraSkillButtonOff(touch.x, touch.y);
}

// A Guardian can be lifted by any part of its picture, also where it stands on a post.
Object* guardianUnder(Vec2 touch) {
  Object* nearest = nullptr;
  float best = kGrabRadius;
  for (Object* ally : UnitManager::instance->units) {
    if (!ally || ally->tag != tag::kUnit) continue;
    const float gap = distance(touch, ally->position() + kGrabOffset);
    if (gap >= best) continue;
    best = gap;
    nearest = ally;
  }
  return nearest;
}

Object* objectUnder(Scene& scene, Vec2 touch) {
  if (Object* guardian = placingGuardians() ? guardianUnder(touch) : nullptr) return guardian;
  const std::vector<Collider*> hits = scene.physics().rayCast(touch, touch, kTouchReach);
  return hits.empty() ? nullptr : &hits.front()->object();
}

}  // namespace

void DragAndDrops::fixedStep() {
  // The cover of an auto-synthesis takes the back key too.
  if (scene().input().backPressed() && !Inventory::instance->waitImage->activeSelf())
    UIManager::instance->ExitScreenOpen();
  if (HasInput()) {
    DragOrPickUp();
  } else if (draggingItem) {
    DropItem();
  }
}

bool DragAndDrops::HasInput() const { return scene().input().held(); }

bool DragAndDrops::IsPointerOverUIObject() const { return scene().screen().pointerOverWidget(); }

Vec2 DragAndDrops::CurrentTouchPosition() const { return scene().camera().canvasToWorld(scene().input().pointer()); }

void DragAndDrops::DragOrPickUp() {
  if (IsPointerOverUIObject()) return;
  const Vec2 touch = CurrentTouchPosition();
  if (!draggingItem) {
    pickUp(touch);
  } else if (draggedObject) {
    drag(*draggedObject, touch);
  }
}

// A press on the ground comes here at every tick, so the hero follows the finger.
void DragAndDrops::pickUp(Vec2 touch) {
  draggedObject = objectUnder(scene(), touch);
  if (!draggedObject) {
    if (AuraManager::instance->AuraSkillOnOff) return AuraManager::instance->AuraSkillButtonOff(touch.x, touch.y);
    orderHero(touch);
    return markGround(touch);
  }
  draggingItem = true;
  pressObject(*draggedObject, touch);
}

void DragAndDrops::markGround(Vec2 touch) {
  ring->setPosition(withinField(touch, kHeroTop));
  ring->setActive(true);
  ring->get<Animator>()->rebind();
}

void DragAndDrops::pressObject(Object& pressed, Vec2 touch) {
  if (placingGuardians()) {
    if (pressed.tag == tag::kUnit) liftGuardian(*pressed.get<UnitFSM>(), touch);
  } else if (AuraManager::instance->auraModeOnOff) {
    placeAura(pressed, touch);
  } else if (pressed.get<FighterFSM>()) {
    orderHero(touch);
  } else {
    collect(pressed);
  }
}

void DragAndDrops::liftGuardian(UnitFSM& guardian, Vec2 touch) {
  if (guardian.holdOn) return selectPinned(guardian);
  touchOffset = guardian.position() - touch;
  guardian.holding = false;
  guardian.circleCollider2D->setEnabled(false);
  guardian.circleCollider2D->setTrigger(false);
}

void DragAndDrops::drag(Object& pressed, Vec2 touch) {
  if (placingGuardians() && (pressed.tag == tag::kUnit || pressed.tag == tag::kEnemy)) {
    if (UnitFSM* fighter = pressed.get<UnitFSM>()) dragFighter(*fighter, touch);
  }
  if (pressed.tag == tag::kPig) pressed.get<EventHamjel>()->TouchPig();
  if (pressed.tag == tag::kPortal) UIManager::instance->StageScreenOpen();
  if (pressed.tag == tag::kHoldPost) return pressPost(*pressed.get<HoldPos>());
  if (placingGuardians() || !collect(pressed)) orderHero(touch);
}

void DragAndDrops::dragFighter(UnitFSM& fighter, Vec2 touch) const {
  if (fighter.holdOn) return selectPinned(fighter);
  fighter.setPosition(withinField(touch + touchOffset, kGuardianTop));
}

// As a trigger, the Guardian notices the post that it was dropped on.
void DragAndDrops::DropItem() {
  draggingItem = false;
  if (!draggedObject || !placingGuardians() || draggedObject->tag != tag::kUnit) return;
  UnitFSM& guardian = *draggedObject->get<UnitFSM>();
  if (guardian.holding || guardian.holdOn) return;
  guardian.holding = true;
  guardian.circleCollider2D->setEnabled(true);
  guardian.circleCollider2D->setTrigger(true);
}

}  // namespace vigil
