// The coin that grows over a Guardian's head until it is tapped or full.
#pragma once

#include "engine/core/object.h"

namespace vigil {

class UnitFSM;

class GoldUnitTouch : public Component {
 public:
  int Gold = 0;
  bool oneTouch = false;
  UnitFSM* unitFSM = nullptr;

  void SetPosCo(Object& unit);
  void TouchGold();

 private:
  Routine FixedUpdateCo(Object* unit);

  RoutineId follow_;
};

}  // namespace vigil
