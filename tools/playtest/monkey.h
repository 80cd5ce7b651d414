// Plays at random: mostly the controls that a finger can get to, also the field, drags, the back key and pauses.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vigil {

class Simulator;

class Monkey {
 public:
  // It has dice of its own, so that the game draws the same numbers as it would for a player who did the same.
  Monkey(Simulator& simulator, uint64_t seed) : simulator_(simulator), random_(~seed) {}

  // Launches the app again whenever it has made it quit.
  void play(double time);

 private:
  // Controls by their operation, or things on the field by their tag.
  template <class T>
  using Groups = std::map<std::string, std::vector<T*>>;

  void act();
  void shun(const std::string& operation);
  Vec2 anyPoint();
  Vec2 anyControl();
  Vec2 anyThing();
  template <class T>
  typename Groups<T>::iterator drawGroup(Groups<T>& groups);
  template <class T>
  T& anyOf(const std::vector<T*>& group) {
    return *group[size_t(random_.range(0, int(group.size())))];
  }

  Simulator& simulator_;
  Random random_;
  std::map<std::string, int> uses_;
  std::string lastOperation_;
};

}  // namespace vigil
