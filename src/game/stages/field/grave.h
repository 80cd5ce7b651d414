// A Grave marks a kill that paid no gold. It makes a loot draw of its own and sinks away after 3 s.
#pragma once

#include "engine/core/object.h"

namespace vigil {

class Grave : public Component {
 public:
  int MonNum = 0;  // the kind that fell here
  bool alreadyAct = false;

  void ResetThis();
  void SortDep();

 private:
  Routine Destory();
  Routine WaitTheSummon();
  void drawLoot();
};

}  // namespace vigil
