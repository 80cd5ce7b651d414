// Rewards that arrive a moment after they were paid for or claimed. The debt is saved together with the payment, so
// however the game ends it is not lost: a pause, a quit or a scene load settles it at once, and a kill at the next
// start.
#pragma once

#include "engine/core/component.h"
#include "game/meta/reward.h"

namespace vigil {

class OwedRewards : public Manager<OwedRewards> {
 public:
  void grantLater(float delay, Reward kind, int amount);

  void onPause(bool /*paused*/) override { settleAll(); }
  void onSceneEnd() override { settleAll(); }

 private:
  static void settleAll();
};

}  // namespace vigil
