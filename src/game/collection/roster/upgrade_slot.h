// One place in the roster, which holds a member's card or a note that it is free.
#pragma once

#include "engine/core/object.h"

namespace vigil {

class UpgradeData;

class UpgradeSlot : public Component {
 public:
  Object* freeNote = nullptr;
  UpgradeData* card = nullptr;

  void hold(UpgradeData* held) {
    card = held;
    freeNote->setActive(!held);
  }
};

}  // namespace vigil
