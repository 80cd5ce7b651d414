// Plays at random: mostly the controls that a finger can get to, also the field, drags, the back key and pauses.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vigil {

class Button;
class Simulator;

class Monkey {
 public:
  // It has dice of its own, so that the game draws the same numbers as it would for a player who did the same.
  Monkey(Simulator& simulator, uint64_t seed) : simulator_(simulator), random_(~seed) {}

  // Launches the app again whenever it has made it quit.
  void play(double time);

 private:
  void act();
  Vec2 anyPoint();
  Vec2 anyControl();
  std::string drawOperation(const std::map<std::string, std::vector<Button*>>& offered);

  Simulator& simulator_;
  Random random_;
  std::map<std::string, int> uses_;
};

}  // namespace vigil
