// Between fights the party stands about off what the player taps on the town's square, and off the crystal: an ally's
// feet stay out of the room from which its figure, drawn as large as it is, would cover any of them. The companion
// stands beside the hero where there is room, so that neither of them, nor what they say, hides the other.
#pragma once

#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace vigil {

class FighterFSM;
class Object;
class Rig;
struct RigArt;
class UnitFSM;
class Widget;

class KeepsPartyOff {
 public:
  // `square`: the tap areas and the names of the square's portals, townsfolk and landmarks.
  KeepsPartyOff(const Object& town, std::vector<Widget*> square) : town_(town), square_(std::move(square)) {}

  // Where `ally` stands instead of at `spot`.
  Vec2 operator()(Vec2 spot, const UnitFSM& ally);

 private:
  struct Rooms {
    Rect reach;
    std::vector<Rect> rooms;
  };
  struct Known {
    const Rig* rig;
    const RigArt* art;
    size_t rooms;
  };

  const std::vector<Rect>& roomsFor(const FighterFSM& ally);
  Vec2 besideHero(Vec2 spot, const UnitFSM& companion, const std::vector<Rect>& rooms);
  Vec2 inHeroesRow(Vec2 spot, const UnitFSM& companion);
  void measure();

  const Object& town_;
  std::vector<Widget*> square_;
  std::vector<Rect> kept_;     // on the field, with y upwards: what is kept clear
  std::vector<Rooms> rooms_;   // for each reach of a figure met so far
  std::vector<Known> known_;   // the allies met so far, by their drawing
  std::vector<float> across_;  // where the companion may stand in the hero's row, kept to spare a new list each tick
  // How far apart the hero and the companion stand, and the drawings that it was measured for.
  float apart_ = 0;
  const RigArt* apartFor_[2] = {nullptr, nullptr};
};

}  // namespace vigil
