// Between fights, once the hero stands still, each of those who follow him takes a free place: one where its whole
// figure, as it is drawn looking at him, lies on the clear canvas, off all that is tapped on the town's square, off
// the crystal and off the props that nobody stands in, such as Bongba's stall, off the hero and off those placed before
// it, with its body clear of theirs and its way there clear of the companion's. Where no place is free, it takes the
// one that covers least, weighed: the hero and the companion most, what is tapped less, names and the others least; and
// none is ever drawn over the hero or the companion, only under them. The companion is placed first, beside the hero,
// or else just behind him, drawn under him, where that is off the townsfolk; her way to her place goes round behind
// him, never in front. Then the largest go first. One too large for any free place even with her away goes before her,
// where it covers least of what is tapped, behind him if need be; she then keeps off its body and is drawn over it, and
// keeps to her side of him where it stands across the way behind him; unless that leaves her no free place, when she
// goes first after all. The places are worked out as the hero comes to rest, and again only when the view or the
// display changes, so that while he stands, they stand; while he walks, the party follows as it likes.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "scenes/kit/clear_canvas.h"

namespace vigil {

class Object;
class UnitFSM;
class Widget;

class KeepsPartyOff {
 public:
  // `square`: the tap areas and the names of the square's portals, townsfolk and landmarks; `props`: on the field, the
  // drawn bounds of the props that nobody stands in, kept off as what is tapped.
  KeepsPartyOff(const Object& town, std::vector<Widget*> square, std::vector<Rect> props)
      : town_(town), square_(std::move(square)), props_(std::move(props)) {}

  // Where `ally` goes instead of to `spot`.
  Vec2 operator()(Vec2 spot, const UnitFSM& ally);

 private:
  // What the places were worked out for; a change of any of it works them out again.
  struct Grounds {
    Vec2 hero, view;
    float zoom = 0;
    std::optional<ClearCanvas> clear;
  };
  struct Place {
    const UnitFSM* ally;
    Vec2 at;             // its feet
    Rect drawn;          // on the canvas
    int64_t seen;        // the last tick in which it asked
    bool first = false;  // placed before the companion, as too large for a free place
    bool free = false;
  };
  struct Found {
    Vec2 at;
    Rect drawn;
    float covered;  // weighed; none where it is free
  };
  struct Weighed {
    Rect rect;  // on the canvas
    float weight;
  };
  struct Taken;

  void lookAround();
  bool displayChanged();
  const Place& placeOf(const UnitFSM& ally);
  bool placeIfTooLarge(const UnitFSM& ally);
  static Vec2 wishOf(const UnitFSM& ally);
  Taken takenBy(const UnitFSM& ally, float onHim) const;
  Found companionsPlace(const UnitFSM& companion, const Taken& taken);
  Found nearestFree(const UnitFSM& ally, Vec2 wish, const Taken& taken) const;
  void leaveOpen(Vec2 place);
  Vec2 wayTo(Vec2 place, const UnitFSM& companion) const;

  const Object& town_;
  std::vector<Widget*> square_;
  std::vector<Rect> props_;
  int64_t lookedAt_ = -1;
  Grounds grounds_;
  // What the display covered as the clear canvas was last worked out.
  std::vector<Rect> covered_;
  std::vector<Weighed> kept_;  // what is tapped on the square, its names, the crystal and the props
  std::vector<Place> places_;
  // On the field: where the companion's feet would put her in front of the hero, and the row just behind him.
  Rect inFront_;
  float behindRow_ = 0;
};

}  // namespace vigil
