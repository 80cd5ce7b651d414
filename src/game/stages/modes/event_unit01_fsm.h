// A bat nest or a red crystal: an enemy that stands still and sends out monsters in bursts until it is destroyed.
#pragma once

#include "engine/core/object.h"

namespace vigil {

class PlayerParams;
class Rig;

class EventUnit01FSM : public Component {
 public:
  bool crystal = false;
  int crystalNum = 0;  // 1 or 2 for the red crystals
  bool dead = false;
  bool summonFirst = false;  // a red crystal has been armed for this visit
  PlayerParams* playerParams = nullptr;
  Rig* spr = nullptr;
  Vec2 pos;  // where its monsters appear, from its own position

  // Its fighter record and its rig must be on the object by now.
  void onCreate() override;

  void SummonBat();
  void SummonCrystal();

 private:
  void wake(float pace, float rest);
  Routine sendBursts(float pace, float rest);
  void fall();
};

}  // namespace vigil
