// The crystal that the party defends. Its fall loses the night.
#pragma once

#include "engine/core/object.h"

namespace vigil {

class PlayerParams;

class CrystalFSM : public Component {
 public:
  bool dead = false;
  PlayerParams* playerParams = nullptr;
  Object* underImg = nullptr;  // the ring on the ground

  // Its fighter record must be on the object by now.
  void onCreate() override;

  // The ring is flatter on the defence maps than on the town square.
  void UnderImgScale13() { underImg->setScale({2.5f, 1.3f}); }
  void UnderImgScale179() { underImg->setScale({2.5f, 1.79f}); }

 private:
  void fall();
};

}  // namespace vigil
