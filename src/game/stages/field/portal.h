// A Portal passes a tap on to the travel that it stands for. The boss level's exit first has to charge.
#pragma once

#include "engine/core/object.h"

namespace vigil {

class Button;

class Portal : public Component {
 public:
  bool portalOn = false;
  Button* touch = nullptr;  // where it is tapped

  // A closed portal is grey and takes no tap.
  void setOpen(bool open);

  void GoHome();
  void GoFairyTown();
  void DFStart();
  void GoOffense();
  void PortalReset();
  void SelfDestroy();
};

}  // namespace vigil
