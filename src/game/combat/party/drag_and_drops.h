// The player's finger on the field. The first tick of a press looks for what is under it, and the later ticks act on
// that: the ground sends the hero walking, coins and chests are collected, and in placement mode Guardians are dragged.
// It also answers the back key.
#pragma once

#include "engine/core/object.h"

namespace vigil {

class UnitFSM;

class DragAndDrops : public Manager<DragAndDrops> {
 public:
  // The marker of a tap on the ground.
  Object* ring = nullptr;

  void DragOrPickUp();
  void DropItem();

  void fixedStep() override;

 private:
  bool HasInput() const;
  bool IsPointerOverUIObject() const;
  Vec2 CurrentTouchPosition() const;
  void pickUp(Vec2 touch);
  void pressObject(Object& pressed, Vec2 touch);
  void liftGuardian(UnitFSM& guardian, Vec2 touch);
  void drag(Object& pressed, Vec2 touch);
  void dragFighter(UnitFSM& fighter, Vec2 touch) const;
  void markGround(Vec2 touch);

  // The press began on an object.
  bool draggingItem = false;
  Handle<Object> draggedObject;
  Vec2 touchOffset;
};

}  // namespace vigil
