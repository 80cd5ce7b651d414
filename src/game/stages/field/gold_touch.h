// A coin on the field. It is collected once: by a tap, by the collect-all button, or by itself after 3 s.
#pragma once

#include "engine/core/object.h"

namespace vigil {

class GoldTouch : public Component {
 public:
  int Gold = 1;
  bool oneTouch = false;

  void onStart() override;

  // Whoever places a coin calls this and adds it to the wallet's goldCoins.
  void SetPos();
  void TouchGold();

 private:
  Routine CoinWait();
  void collect();
};

}  // namespace vigil
