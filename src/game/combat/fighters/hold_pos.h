// A post of the home map onto which a Guardian can be dragged. Its object is tagged "Hold" and has a trigger.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class UnitFSM;

class HoldPos : public Component {
 public:
  // The last fighter that entered it.
  Handle<UnitFSM> unitFSM;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace vigil
