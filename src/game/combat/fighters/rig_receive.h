// Carries the events of a fighter's clips to its state machine.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class FighterFSM;

class RigReceive : public Component {
 public:
  explicit RigReceive(FighterFSM& fighter) : fighter_(fighter) {}

  void AttStart();
  void AttCalcurate();
  void AttEnd();
  void Dead() { setActive(false); }

  void onAnimationEvent(std::string_view name) override;

 private:
  FighterFSM& fighter_;
  int64_t swingEndedAt_ = -1;
};

}  // namespace vigil
