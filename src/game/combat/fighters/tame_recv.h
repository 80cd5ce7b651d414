// The heart over a monster that can be tamed.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class UnitFSM;

class TameRecv : public Component {
 public:
  UnitFSM* unitFSM = nullptr;

  void TamingThisMonster();
};

}  // namespace vigil
