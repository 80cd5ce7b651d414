// A numbered place in a bag or in the Synthesis box, which holds one cell or none.
#pragma once

#include "engine/core/object.h"

namespace vigil {

class BagCell;

class Slot : public Component {
 public:
  int id = 0;
  BagCell* cell = nullptr;

  // A new, empty slot at the end of `parent`.
  static Slot& make(const Template& slotTemplate, Object& parent, int id);
  // Moves a cell here and shows it.
  void hold(BagCell& held);
};

}  // namespace vigil
