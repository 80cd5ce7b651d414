#include "game/combat/fighters/rig_receive.h"

#include "engine/core/scene.h"
#include "game/combat/fighters/fighter_fsm.h"

namespace vigil {

void RigReceive::AttStart() {
  // A very fast fighter ends one swing and begins the next within a tick, and would never get its chance to stop.
  if (swingEndedAt_ == scene().ticks()) fighter_.UpdateState();
  fighter_.AttStart();
}

void RigReceive::AttCalcurate() { fighter_.AttackCalculate(); }

void RigReceive::AttEnd() {
  swingEndedAt_ = scene().ticks();
  fighter_.AttEnd();
}

void RigReceive::onAnimationEvent(std::string_view name) {
  if (name == "AttStart") AttStart();
  if (name == "AttCalcurate") AttCalcurate();
  if (name == "AttEnd") AttEnd();
  if (name == "Dead") Dead();
}

}  // namespace vigil
