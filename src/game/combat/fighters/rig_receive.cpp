//INC rig_receive fighter_fsm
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
