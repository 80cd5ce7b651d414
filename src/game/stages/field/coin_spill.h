// The gold dungeon's treasure: for as long as it is shown, coins roll out of it and come to lie about the hero.
#pragma once

#include "engine/core/object.h"

namespace vigil {

class CoinSpill : public Component {
 public:
  Object* collectButton = nullptr;  // shown with the treasure

  void onEnable() override;
  void onDisable() override;

 private:
  Routine spill();
  void dropCoin();
};

}  // namespace vigil
