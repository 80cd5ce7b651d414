// Between fights the party stands about where it is seen whole and hides nothing that the player taps: each ally's
// figure, drawn as large as it is, stays on the open ground that the display leaves, and its feet stay out of the
// room from which it would cover what is tapped on the town's square, or the crystal, and away from the places of the
// hero and of the others, so that their bodies do not shove one another about. The companion stands beside the hero
// where there is room, so that neither of them, nor what they say, hides the other.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "platform/geometry.h"

namespace vigil {

class FighterFSM;
class Object;
class Display;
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
  // Where the feet of one size of figure may stand: on the field, with y upwards.
  struct Fit {
    Rect onGround, inCanvas;
    const std::vector<Rect>* rooms;
    const std::vector<Rect>* claimed;  // where its body would shove the hero's or another ally's at its place
    std::optional<Rect> hero;          // for the companion: where her figure would overlap his

    bool taken(Vec2 at) const;
    template <class Each>
    void eachTaken(Each each) const;
  };
  struct Rooms {
    Rect reach;
    std::vector<Rect> rooms;
  };
  // The last answers for one ally, for the spot it heads for and the one it stands on.
  struct Answer {
    Vec2 spot, hero, at;
    uint32_t ground = 0;
  };
  struct Known {
    const Rig* rig;
    const RigArt* art;
    size_t rooms;
    Answer answers[2];
    std::optional<Vec2> place;  // the last place it was sent to
  };

  Known& knownFor(const FighterFSM& ally);
  Vec2 remember(Known& known, Vec2 spot, Vec2 hero, Vec2 at, bool standing) const;
  const std::vector<Rect>& claimedBesides(const UnitFSM& ally, Vec2 hero);
  Vec2 placed(Vec2 spot, const Fit& fit);
  Vec2 besideHero(Vec2 spot, const UnitFSM& companion, const Fit& fit);
  Vec2 inHeroesRow(Vec2 spot, const UnitFSM& companion);
  Vec2 leastBad(Vec2 spot, const Fit& fit);
  void lookAtGround();
  void measure();

  const Object& town_;
  std::vector<Widget*> square_;
  std::vector<Rect> kept_;    // on the field, with y upwards: what is kept clear
  std::vector<Rooms> rooms_;  // for each reach of a figure met so far
  std::vector<Known> known_;  // the allies met so far, by their drawing
  // The open ground and the canvas on the field, with y upwards, and what they were worked out from.
  Display* display_ = nullptr;
  int64_t lookedAt_ = std::numeric_limits<int64_t>::min();
  Rect groundSeen_;
  Transform viewSeen_;
  Rect ground_, canvas_;
  uint32_t groundCount_ = 0;  // how many times they have changed
  // Kept to spare new lists each time: the places worth trying.
  std::vector<float> tryX_, tryY_;
  std::vector<Rect> claimed_;
  // How far apart the hero and the companion stand, and the drawings that it was measured for.
  float apart_ = 0;
  const RigArt* apartFor_[2] = {nullptr, nullptr};
};

}  // namespace vigil
