#include "scenes/stages/party_rest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rig.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "scenes/combat/figure.h"
#include "scenes/kit/display_covers.h"
#include "scenes/stages/town_square.h"

namespace vigil {
namespace {

// In units: the room's margin, wider than an ally stops short of its spot; and how far past it a spot is sent.
constexpr float kMargin = 0.15f, kPast = 0.01f;
// In units: how far within the open ground's edges a figure is kept, wider than an ally stops short of its spot and
// than it may be nudged.
constexpr float kInset = 0.1f;
// In units: how far off its place an ally may be nudged and stay. The party's bodies jostle one another, and an ally
// pushed a hair off its place would otherwise walk on the spot for good.
constexpr float kNudge = 0.08f;
// In units: how far apart, across and up, two allies' feet stand for their bodies not to shove each other.
constexpr float kBodiesApart = 1.3f;
// In units: how far the companion's feet may lie above or below the hero's, and how far within that and past his side
// her spot is put, wider than she stops short of it or may be nudged.
constexpr float kSameRow = 0.3f, kWithin = 0.1f;

Rect fieldRectOf(const FieldCorners& at) {
  return {at.topLeft.x, at.bottomRight.y, at.bottomRight.x - at.topLeft.x, at.topLeft.y - at.bottomRight.y};
}

Rect fieldRectOf(const Transform& toCanvas, const Rect& onCanvas) {
  return fieldRectOf({toCanvas.undo(onCanvas.corner()), toCanvas.undo(onCanvas.corner() + onCanvas.size())});
}

// Where the feet of a figure that reaches `reach` from them may stand for all of it to lie within `area`, `inset`
// from its edges. Across or up, where it does not fit, they stand in the middle.
Rect feetWithin(const Rect& area, const Rect& reach, float inset) {
  const auto span = [](float low, float high) {
    return high < low ? std::pair{(low + high) / 2, 0.f} : std::pair{low, high - low};
  };
  const auto [x, w] = span(area.x - reach.x + inset, area.right() - reach.right() - inset);
  const auto [y, h] = span(area.y - reach.y + inset, area.bottom() - reach.bottom() - inset);
  return {x, y, w, h};
}

// With its edges.
bool holds(const Rect& area, Vec2 at) {
  return at.x >= area.x && at.x <= area.right() && at.y >= area.y && at.y <= area.bottom();
}

float squared(Vec2 v) { return v.x * v.x + v.y * v.y; }

Vec2 nearestWithin(const Rect& area, Vec2 at) {
  return {std::clamp(at.x, area.x, area.right()), std::clamp(at.y, area.y, area.bottom())};
}

// Where feet of `reach` would let the figure cover `item`, with `margin`.
Rect roomAround(const Rect& item, const Rect& reach, float margin) {
  return Rect{item.x - reach.right(), item.y - reach.bottom(), item.w + reach.w, item.h + reach.h}.grown(margin,
                                                                                                         margin);
}

bool sameView(const Transform& a, const Transform& b) {
  return a.origin == b.origin && a.xAxis == b.xAxis && a.yAxis == b.yAxis;
}

}  // namespace

Vec2 KeepsPartyOff::operator()(Vec2 spot, const UnitFSM& ally) {
  const DefenceManager& defence = *DefenceManager::instance;
  if (!town_.activeInHierarchy() || defence.dfOnOff || defence.offenseOn) return spot;
  lookAtGround();
  Known& known = knownFor(ally);
  const Vec2 hero = UnitManager::instance->playerObj->position();
  for (const Answer& answer : known.answers) {
    if (answer.ground == groundCount_ && answer.spot == spot && answer.hero == hero) return answer.at;
  }
  const Rooms& sized = rooms_[known.rooms];
  const bool standing = spot == ally.object().position();
  Fit fit{feetWithin(ground_, sized.reach, kInset),
          feetWithin(canvas_, sized.reach, kInset),
          &sized.rooms,
          &claimedBesides(ally, hero),
          {}};
  if (&ally != UnitManager::instance->companion) return remember(known, spot, hero, placed(spot, fit), standing);
  // Her figure stays clear of his.
  const PlayerFSM& him = *UnitManager::instance->hero;
  const Rect his = reachOf(him.object(), *him.rig);
  fit.hero = roomAround({hero.x + his.x, hero.y + his.y, his.w, his.h}, sized.reach, kNudge);
  return remember(known, spot, hero, besideHero(spot, ally, fit), standing);
}

Vec2 KeepsPartyOff::remember(Known& known, Vec2 spot, Vec2 hero, Vec2 at, bool standing) const {
  if (squared(at - spot) <= kNudge * kNudge) at = spot;
  known.answers[1] = known.answers[0];
  known.answers[0] = {spot, hero, at, groundCount_};
  if (!standing) known.place = at;
  return at;
}

// The hero's feet, and the places that the rest of the party was sent to, so that no two of them make for one place
// and shove each other about there for good.
const std::vector<Rect>& KeepsPartyOff::claimedBesides(const UnitFSM& ally, Vec2 hero) {
  const auto around = [](Vec2 feet) {
    return Rect{feet.x - kBodiesApart, feet.y - kBodiesApart, 2 * kBodiesApart, 2 * kBodiesApart};
  };
  claimed_.assign({around(hero)});
  const UnitManager& party = *UnitManager::instance;
  const auto claim = [&](const FighterFSM& other) {
    if (&other == &ally || !other.object().activeInHierarchy()) return;
    const auto known = std::ranges::find_if(known_, [&](const Known& met) { return met.rig == other.rig; });
    if (known != known_.end() && known->place) claimed_.push_back(around(*known->place));
  };
  claim(*party.companion);
  for (const Handle<Object>& unit : party.units) {
    if (const auto* other = unit ? unit->get<FighterFSM>() : nullptr; other && other != party.companion) claim(*other);
  }
  return claimed_;
}

bool KeepsPartyOff::Fit::taken(Vec2 at) const {
  bool found = false;
  eachTaken([&](const Rect& room) { found = found || room.contains(at); });
  return found;
}

template <class Each>
void KeepsPartyOff::Fit::eachTaken(Each each) const {
  std::ranges::for_each(*rooms, each);
  std::ranges::for_each(*claimed, each);
  if (hero) each(*hero);
}

Vec2 KeepsPartyOff::placed(Vec2 spot, const Fit& fit) {
  if (holds(fit.onGround, spot) && !fit.taken(spot)) return spot;
  return leastBad(spot, fit);
}

// In his row: on the side her spot is on, or else on the other, or else as near him as the rooms leave room, and as
// near her own height as they leave; of those the first with her figure wholly on the open ground, or else the one
// with the least of it off the open ground, though inside the canvas. With no room in his row, wherever else an ally
// would stand.
Vec2 KeepsPartyOff::besideHero(Vec2 spot, const UnitFSM& companion, const Fit& fit) {
  const Vec2 hero = UnitManager::instance->playerObj->position();
  const Vec2 near = inHeroesRow(spot, companion);
  const float low = hero.y - (kSameRow - kWithin), high = hero.y + (kSameRow - kWithin);
  std::vector<float>&xs = tryX_, &ys = tryY_;
  xs.assign({near.x, 2 * hero.x - near.x, fit.onGround.x, fit.onGround.right(), fit.inCanvas.x, fit.inCanvas.right()});
  ys.assign({near.y, low, high});
  fit.eachTaken([&](const Rect& room) {
    if (room.y <= high && low < room.bottom()) xs.insert(xs.end(), {room.x - kPast, room.right() + kPast});
    for (const float y : {room.y - kPast, room.bottom() + kPast}) {
      if (low <= y && y <= high) ys.push_back(y);
    }
  });
  const auto nearestTo = [](float to) {
    return [to](float a, float b) { return std::abs(a - to) < std::abs(b - to); };
  };
  std::sort(xs.begin() + 2, xs.end(), nearestTo(hero.x));
  std::sort(ys.begin() + 1, ys.end(), nearestTo(near.y));
  std::optional<Vec2> best;
  float leastOff = std::numeric_limits<float>::infinity();
  for (const float x : xs) {
    for (const float y : ys) {
      const Vec2 at{x, y};
      if (leastOff == 0 || !holds(fit.inCanvas, at) || fit.taken(at)) continue;
      if (const float off = squared(at - nearestWithin(fit.onGround, at)); off < leastOff) {
        best = at;
        leastOff = off;
      }
    }
  }
  return best ? *best : leastBad(near, fit);
}

// Her feet in his row, and her figure clear of his. A spot there is kept as it is.
Vec2 KeepsPartyOff::inHeroesRow(Vec2 spot, const UnitFSM& companion) {
  const PlayerFSM& hero = *UnitManager::instance->hero;
  if (apartFor_[0] != &hero.rig->art() || apartFor_[1] != &companion.rig->art()) {
    apartFor_[0] = &hero.rig->art();
    apartFor_[1] = &companion.rig->art();
    apart_ = (reachOf(hero.object(), *hero.rig).w + reachOf(companion.object(), *companion.rig).w) / 2;
  }
  const Vec2 from = hero.object().position();
  const Vec2 off = spot - from;
  const float side = off.x < 0 ? -1.f : 1.f;
  const float across = std::abs(off.x) < apart_ ? apart_ + kWithin : std::abs(off.x);
  const float down = std::abs(off.y) > kSameRow ? std::copysign(kSameRow - kWithin, off.y) : off.y;
  return {from.x + side * across, from.y + down};
}

// Where no place near the spot is free, the least bad, in this order: the nearest place on the open ground and off
// every room; else the place off every room and inside the canvas that lies nearest the open ground, so that as
// little of the figure as can be lies under the display, and of those the nearest; else, with no room left at all,
// the spot brought onto the open ground. The places worth trying lie where the spot's own x or y, or an edge of a
// room, of the open ground or of the canvas, meets another.
Vec2 KeepsPartyOff::leastBad(Vec2 spot, const Fit& fit) {
  std::vector<float>&xs = tryX_, &ys = tryY_;
  xs.assign({spot.x, fit.onGround.x, fit.onGround.right(), fit.inCanvas.x, fit.inCanvas.right()});
  ys.assign({spot.y, fit.onGround.y, fit.onGround.bottom(), fit.inCanvas.y, fit.inCanvas.bottom()});
  const auto edgesOf = [&](const Rect& room) {
    xs.insert(xs.end(), {room.x - kPast, room.right() + kPast});
    ys.insert(ys.end(), {room.y - kPast, room.bottom() + kPast});
  };
  fit.eachTaken(edgesOf);
  std::optional<Vec2> best;
  float leastOff = std::numeric_limits<float>::infinity(), leastAway = leastOff;
  for (const float x : xs) {
    for (const float y : ys) {
      const Vec2 at{x, y};
      if (!holds(fit.inCanvas, at)) continue;
      const float off = squared(at - nearestWithin(fit.onGround, at)), away = squared(at - spot);
      if (off > leastOff || (off == leastOff && away >= leastAway) || fit.taken(at)) continue;
      best = at;
      leastOff = off;
      leastAway = away;
    }
  }
  return best.value_or(nearestWithin(fit.onGround, spot));
}

// The rooms of one size of figure: where its feet would let it cover something kept clear, with the margin.
KeepsPartyOff::Known& KeepsPartyOff::knownFor(const FighterFSM& ally) {
  const Rig* rig = ally.rig;
  const auto known = std::ranges::find_if(known_, [&](const Known& met) { return met.rig == rig; });
  if (known != known_.end() && known->art == &rig->art()) return *known;
  if (kept_.empty()) measure();
  const Rect reach = reachOf(ally.object(), *rig);
  auto sized = std::ranges::find_if(rooms_, [&](const Rooms& those) { return those.reach == reach; });
  if (sized == rooms_.end()) {
    Rooms those{reach, {}};
    for (const Rect& item : kept_) {
      those.rooms.push_back(roomAround(item, reach, kMargin));
    }
    rooms_.push_back(std::move(those));
    sized = rooms_.end() - 1;
  }
  const Known met{rig, &rig->art(), static_cast<size_t>(sized - rooms_.begin()), {}};
  if (known != known_.end()) return *known = met;
  return known_.emplace_back(met);
}

// The open ground is looked at once a tick, and worked out onto the field again only as it or the view changes. While
// a tab screen is open the party keeps to the ground that it had, so that opening one does not send it walking.
void KeepsPartyOff::lookAtGround() {
  const Scene& scene = town_.scene();
  if (scene.ticks() == lookedAt_) return;
  lookedAt_ = scene.ticks();
  if (groundCount_ > 0 && UIManager::instance->screenOpen) return;
  if (!display_) display_ = &Display::of(scene);
  const Rect onCanvas = display_->covers().openGround;
  const Transform toCanvas = scene.camera().worldToCanvas();
  if (groundCount_ > 0 && onCanvas == groundSeen_ && sameView(toCanvas, viewSeen_)) return;
  groundSeen_ = onCanvas;
  viewSeen_ = toCanvas;
  const Vec2 canvas = scene.engine().canvasSize();
  ground_ = fieldRectOf(toCanvas, onCanvas);
  canvas_ = fieldRectOf(toCanvas, {0, 0, canvas.x, canvas.y});
  ++groundCount_;
}

// The square's things and the crystal stay where they are, so they are measured once.
void KeepsPartyOff::measure() {
  const Camera& camera = town_.scene().camera();
  for (Widget* item : square_) kept_.push_back(fieldRectOf(fieldCornersOf(camera, *item)));
  if (const Object* crystal = DefenceManager::instance->cur_crystal) {
    const Rect drawn = reachOf(*crystal, *crystal->get<Rig>());
    kept_.push_back({crystal->position().x + drawn.x, crystal->position().y + drawn.y, drawn.w, drawn.h});
  }
}

}  // namespace vigil
