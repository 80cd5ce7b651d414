#include "scenes/stages/party_rest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "engine/widgets/widget.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "scenes/combat/figure.h"
#include "scenes/kit/clear_canvas.h"
#include "scenes/kit/display_covers.h"

namespace vigil {
namespace {

// On the canvas: how far a figure keeps from the display and from what it keeps off.
constexpr float kMargin = 12;
// In units: the places tried lie this far apart, out to this many steps from where an ally would stand.
constexpr float kStep = 0.25f;
constexpr int kSteps = 40;
// Where no place is free, the best is looked for again about the nearest that covers least, this many times finer.
constexpr int kFiner = 8;
// In units: the companion's places beside the hero, from just clear of him out to this much farther, a little above
// or below his row.
constexpr float kWithin = 0.15f, kFarthestBeside = 3;
constexpr std::array kAboveHisRow{0.f, 0.125f, -0.125f, 0.25f, -0.25f};
// In units: an ally this near its place is on it, so that one nudged by another, or kept a little off by the town's
// walls, does not walk on to it; less than the margin. One too large for any opening of the square, which has but a
// few pixels to spare, walks on until it is nearer.
constexpr float kOnPlace = 0.1f, kOnPlaceWithoutMargin = 0.03f;
// In units: how far the hero may be nudged, standing, before the places are worked out again.
constexpr float kDrift = 0.1f;
// In units above his feet: where the companion stands behind him, drawn under him.
constexpr float kBehind = 0.3f;
// How much it weighs to cover a square pixel of what is tapped on the square, the crystal or a prop, of the hero or the
// companion (from behind, drawn under them), and of a name or another of the party; a body that reaches into
// another's, which pushes it, weighs as a name.
constexpr float kOnTapped = 400, kOnHero = 800, kOnName = 1;
// In units: how much farther north than another an ally's feet stand where it is surely drawn under it.
constexpr float kDrawnUnder = 0.01f;
// In ticks: a place that its ally has not asked for in this long is no longer taken, as the ally has left.
constexpr int64_t kForgotten = 50;

Rect onField(Vec2 feet, const Rect& reach) { return {feet.x + reach.x, feet.y + reach.y, reach.w, reach.h}; }

// How far an ally's figure reaches from its feet as it stands about at `feet`, where it looks at the hero: straight
// above or below him it may face either way.
class ReachAt {
 public:
  ReachAt(const UnitFSM& ally, Vec2 hero)
      : hero_(hero),
        either_(reachOf(ally.object(), *ally.rig)),
        mirrored_(reachOf(ally.object(), *ally.rig, true)),
        plain_(reachOf(ally.object(), *ally.rig, false)) {}

  const Rect& operator()(Vec2 feet) const {
    if (std::abs(feet.x - hero_.x) < kEitherWay) return either_;
    return hero_.x >= feet.x ? mirrored_ : plain_;
  }

 private:
  static constexpr float kEitherWay = 0.1f;
  Vec2 hero_;
  Rect either_, mirrored_, plain_;
};

Rect heroesReach(const PlayerFSM& hero) { return reachOf(hero.object(), *hero.rig, hero.rig->flipX); }

// On the field: how far from its feet a fighter's body stands off others, which would push it aside.
float bodyOf(const Object& fighter) {
  const Collider* body = fighter.get<Collider>();
  return body ? body->radius() * std::max(std::abs(fighter.scale().x), std::abs(fighter.scale().y)) : 0;
}

// Whether the way from `from` to `to` passes through `area`.
bool crosses(Vec2 from, Vec2 to, const Rect& area) {
  float enter = 0, leave = 1;
  const Vec2 way = to - from;
  for (const auto [start, delta, low, high] :
       {std::array{from.x, way.x, area.x, area.right()}, std::array{from.y, way.y, area.y, area.bottom()}}) {
    if (delta == 0) {
      if (start <= low || start >= high) return false;
      continue;
    }
    const float one = (low - start) / delta, other = (high - start) / delta;
    enter = std::max(enter, std::min(one, other));
    leave = std::min(leave, std::max(one, other));
  }
  return enter < leave;
}

// How near the way from `from` to `to` passes by `point`.
float passesBy(Vec2 from, Vec2 to, Vec2 point) {
  const Vec2 way = to - from;
  const float length = way.x * way.x + way.y * way.y;
  const float along =
      length == 0 ? 0 : std::clamp(((point - from).x * way.x + (point - from).y * way.y) / length, 0.f, 1.f);
  return distance(from + way * along, point);
}

}  // namespace

// What a figure at a place would cover, weighed: the hero and the companion most, what is tapped on the square and
// the crystal less, and the names and those placed before least. A place is free where it covers none of it. A place
// must lie on the clear canvas, and may meet the hero's or the companion's figure only where it is drawn under it.
struct KeepsPartyOff::Taken {
  const ClearCanvas& clear;
  Transform toCanvas;
  const std::vector<Weighed>& kept;
  std::vector<Weighed> others;
  // On the canvas, the hero's figure and the companion's, with how far north their feet stand on the field.
  std::vector<std::pair<Rect, float>> shown;
  // The same of those that the companion is placed after, which she may meet only where she is drawn over them.
  std::vector<std::pair<Rect, float>> behind;
  // On the field: the feet and bodies of the hero and those placed before, and that of the one to place.
  std::vector<std::pair<Vec2, float>> bodies;
  size_t firm = 1;  // of those, the hero's and the companion's, which may not be touched
  // Where the one to place stands, and which of the bodies is hers: its way to its place may not push her aside.
  Vec2 from;
  size_t hers = 0;
  float body = 0;
  float zoom = 1;  // pixels of the canvas to a unit of the field

  Rect drawn(Vec2 feet, const Rect& reach) const { return toCanvas.boundsOf(onField(feet, reach)); }
  bool onTownsfolk(const Rect& drawn) const {
    return std::ranges::any_of(kept,
                               [&](const Weighed& one) { return one.weight == kOnTapped && one.rect.overlaps(drawn); });
  }
  bool drawnUnderThose(Vec2 feet, const Rect& drawn) const {
    return std::ranges::any_of(behind, [&](const std::pair<Rect, float>& one) {
      return feet.y > one.second - kDrawnUnder && one.first.overlaps(drawn);
    });
  }
  // Whether a body at `feet` would push one that may not be touched, other than the body `but`.
  bool pushesAnyBut(size_t but, Vec2 feet) const {
    for (size_t i = 0; i < firm; ++i) {
      if (i != but && distance(bodies[i].first, feet) < bodies[i].second + body) return true;
    }
    return false;
  }
  std::optional<float> covers(Vec2 feet, const Rect& drawn) const {
    if (!clear.holds(drawn)) return std::nullopt;
    // None is drawn over the hero or her; it keeps off their figures by as much as it may stop short of its place.
    const Rect near = drawn.grown(kOnPlace * zoom, kOnPlace * zoom);
    for (const auto& [figure, north] : shown) {
      if (feet.y < north + kDrawnUnder && figure.overlaps(near)) return std::nullopt;
    }
    if (drawnUnderThose(feet, drawn)) return std::nullopt;
    if (hers) {
      const auto& [at, radius] = bodies[hers];
      // One already touching her may go only farther off; a hundredth of a unit is a rounding.
      const float apart = std::min(radius + body, distance(from, at));
      if (passesBy(from, feet, at) < apart - 0.01f) return std::nullopt;
    }
    float covered = 0;
    // Bodies that touch push each other about; none may push the hero or the companion, nor stand where she is to go.
    for (size_t i = 0; i < bodies.size(); ++i) {
      const auto& [at, other] = bodies[i];
      const float into = (other + body - distance(at, feet)) * zoom;
      if (into > 0 && i < firm) return std::nullopt;
      if (into > 0) covered += into * into * into * kOnName;
    }
    for (const std::vector<Weighed>* those : {&kept, &others}) {
      for (const auto& [rect, weight] : *those) {
        // Deeper counts for more, so that a figure too wide for a gap covers as little as it can of each side.
        if (const Rect both = rect.clippedTo(drawn); !both.empty())
          covered += both.w * both.h * std::min(both.w, both.h) * weight;
      }
    }
    return covered;
  }
};

Vec2 KeepsPartyOff::operator()(Vec2 spot, const UnitFSM& ally) {
  const DefenceManager& defence = *DefenceManager::instance;
  if (!town_.activeInHierarchy() || defence.dfOnOff || defence.offenseOn) return spot;
  if (UnitManager::instance->hero->moving) {
    grounds_ = {};
    places_.clear();
    return spot;
  }
  lookAround();
  const Place& place = placeOf(ally);
  Vec2 at = place.at;
  if (&ally == UnitManager::instance->companion) at = wayTo(at, ally);
  return distance(spot, at) <= (place.first ? kOnPlaceWithoutMargin : kOnPlace) ? spot : at;
}

// Once a tick: whether the hero, the view or the display has changed since the places were worked out.
void KeepsPartyOff::lookAround() {
  const Scene& scene = town_.scene();
  if (std::exchange(lookedAt_, scene.ticks()) == scene.ticks()) return;
  const Transform toCanvas = scene.camera().worldToCanvas();
  const Vec2 hero = UnitManager::instance->playerObj->position();
  const bool changed = displayChanged();
  if (!changed && distance(hero, grounds_.hero) <= kDrift && toCanvas.origin == grounds_.view &&
      toCanvas.xAxis.x == grounds_.zoom)
    return;
  grounds_.hero = hero;
  grounds_.view = toCanvas.origin;
  grounds_.zoom = toCanvas.xAxis.x;
  places_.clear();
  kept_.clear();
  for (Widget* item : square_) {
    const float weight = item->object().name == "Name" ? kOnName : kOnTapped;
    if (item->object().activeInHierarchy()) kept_.push_back({item->canvasRect().grown(kMargin, kMargin), weight});
  }
  if (const Object* crystal = DefenceManager::instance->cur_crystal; crystal && crystal->activeInHierarchy()) {
    const Rect reach = reachOf(*crystal, *crystal->get<Rig>());
    kept_.push_back({toCanvas.boundsOf(onField(crystal->position(), reach)).grown(kMargin, kMargin), kOnTapped});
  }
  for (const Rect& prop : props_) kept_.push_back({toCanvas.boundsOf(prop).grown(kMargin, kMargin), kOnTapped});
  // The largest go first, as they have the fewest places to fit. She is placed before them, beside him, but after
  // any too large for a free place even with her away: those stand where they cover least, behind him if need be, and
  // she then keeps off them as they keep off her; unless that leaves her no free place, when she goes first after all.
  std::vector<std::pair<float, const UnitFSM*>> party;
  for (const Handle<Object>& ally : UnitManager::instance->units) {
    const auto* unit = ally ? ally->get<UnitFSM>() : nullptr;
    if (!unit || !ally->activeInHierarchy() || unit->enemy || unit == UnitManager::instance->companion) continue;
    const Rect reach = reachOf(*ally, *unit->rig);
    party.emplace_back(reach.w * reach.h, unit);
  }
  std::ranges::sort(party, std::greater{}, &std::pair<float, const UnitFSM*>::first);
  for (const auto& [size, unit] : party) {
    if (!placeIfTooLarge(*unit)) break;
  }
  if (const UnitFSM* companion = UnitManager::instance->companion;
      companion && companion->object().activeInHierarchy() && !placeOf(*companion).free) {
    places_.clear();
    placeOf(*companion);
  }
  for (const auto& [size, unit] : party) placeOf(*unit);
}

// Whether what the display covers has changed since the clear canvas was last worked out; the display measures
// itself anew only as it changes, and now and then.
bool KeepsPartyOff::displayChanged() {
  const DisplayCovers& covers = Display::of(town_.scene()).covers();
  const auto sameCover = [&] {
    const size_t parts = covers.interface.size();
    return covered_.size() == parts + 2 && std::ranges::equal(covers.interface, std::span(covered_).first(parts)) &&
           covered_[parts] == covers.foot && covered_.back() == covers.inSight;
  };
  if (grounds_.clear && sameCover()) return false;
  covered_.assign(covers.interface.begin(), covers.interface.end());
  covered_.insert(covered_.end(), {covers.foot, covers.inSight});
  ClearCanvas clear(covers, kMargin);
  if (grounds_.clear && *grounds_.clear == clear) return false;
  grounds_.clear = std::move(clear);
  return true;
}

const KeepsPartyOff::Place& KeepsPartyOff::placeOf(const UnitFSM& ally) {
  const int64_t now = town_.scene().ticks();
  const auto known = std::ranges::find(places_, &ally, &Place::ally);
  if (known != places_.end()) {
    known->seen = now;
    return *known;
  }
  const Taken taken = takenBy(ally, kOnHero);
  const bool companion = &ally == UnitManager::instance->companion;
  const Found found = companion ? companionsPlace(ally, taken) : nearestFree(ally, wishOf(ally), taken);
  places_.push_back({&ally, found.at, found.drawn, now, false, found.covered == 0});
  return places_.back();
}

// Where no place is free for `ally` with only the hero and those placed so far about, it is placed at once, where it
// covers least of what is tapped: behind him, drawn under him, where that covers less.
bool KeepsPartyOff::placeIfTooLarge(const UnitFSM& ally) {
  if (nearestFree(ally, wishOf(ally), takenBy(ally, kOnHero)).covered == 0) return false;
  const Found found = nearestFree(ally, wishOf(ally), takenBy(ally, 0));
  places_.push_back({&ally, found.at, found.drawn, town_.scene().ticks(), true, false});
  return true;
}

Vec2 KeepsPartyOff::wishOf(const UnitFSM& ally) {
  return UnitManager::instance->playerObj->position() + ally.followOffset();
}

// What there is to keep off in placing `ally`, with the hero's figure weighing `onHim`.
KeepsPartyOff::Taken KeepsPartyOff::takenBy(const UnitFSM& ally, float onHim) const {
  const int64_t now = town_.scene().ticks();
  const PlayerFSM& hero = *UnitManager::instance->hero;
  Taken taken{*grounds_.clear, town_.scene().camera().worldToCanvas(), kept_, {}};
  taken.others.push_back({taken.drawn(hero.object().position(), heroesReach(hero)), onHim});
  taken.shown.emplace_back(taken.others.back().rect, hero.object().position().y);
  taken.bodies.emplace_back(hero.object().position(), bodyOf(hero.object()));
  taken.body = bodyOf(ally.object());
  taken.from = ally.object().position();
  taken.zoom = taken.toCanvas.xAxis.x;
  const UnitFSM* herself = UnitManager::instance->companion;
  for (const Place& other : places_) {
    if (other.seen + kForgotten < now) continue;
    // What she says is read over her, so she is kept in sight as he is; and she keeps in front of those placed before
    // her, off their bodies.
    const bool firm = other.ally == herself || (&ally == herself && other.first);
    taken.others.push_back({other.drawn, other.ally == herself ? kOnHero : kOnName});
    taken.bodies.emplace_back(other.at, bodyOf(other.ally->object()));
    if (other.ally == herself) taken.shown.emplace_back(other.drawn, other.at.y);
    if (&ally == herself && other.first) {
      taken.others.pop_back();
      taken.behind.emplace_back(other.drawn, other.at.y);
    }
    if (!firm) continue;
    std::swap(taken.bodies[taken.firm], taken.bodies.back());
    if (other.ally == herself) taken.hers = taken.firm;
    ++taken.firm;
  }
  return taken;
}

// The nearest free place beside him, in his row, on the side that she stands on where both are as near; or else
// just behind him, unless that is on what is tapped on the square, where he may stand to talk; or else the nearest
// place that covers least, as for the others. Her way to it keeps out of where her figure, whichever way it faces,
// would lie over his in front of him; only the way down to a place beside him, where she faces him, is left open.
KeepsPartyOff::Found KeepsPartyOff::companionsPlace(const UnitFSM& companion, const Taken& taken) {
  const PlayerFSM& hero = *UnitManager::instance->hero;
  const Vec2 his = hero.object().position();
  const ReachAt reach(companion, his);
  const Rect him = onField(his, heroesReach(hero)), her = reachOf(companion.object(), *companion.rig);
  behindRow_ = his.y + kBehind;
  const float low = him.y - her.bottom(), high = (his.y + behindRow_) / 2;
  inFront_ = {him.x - her.right(), low, him.w + her.w, high - low};
  const float side = companion.object().position().x < his.x ? -1.f : 1.f;
  // Her feet where her figure, looking at him, begins just clear of his on either side.
  const float toRight = him.right() + kWithin - reach({him.right() + 1, his.y}).x;
  const float toLeft = him.x - kWithin - reach({him.x - 1, his.y}).right();
  // With one placed before her standing across the row behind him, she keeps to her side, as her way to the other
  // would pass through it.
  bool keepsToHerSide = false;
  for (size_t i = 1; i < taken.firm; ++i) {
    const auto& [at, body] = taken.bodies[i];
    const float apart = body + taken.body;
    keepsToHerSide |= std::abs(at.y - behindRow_) < apart && at.x + apart > toLeft && at.x - apart < toRight;
  }
  for (float further = 0; further <= kFarthestBeside; further += kStep) {
    for (const float up : kAboveHisRow) {
      for (const float way : {side, -side}) {
        if (way != side && keepsToHerSide) continue;
        const Vec2 at{way > 0 ? toRight + further : toLeft - further, his.y + up};
        const Rect drawn = taken.drawn(at, reach(at));
        if (taken.covers(at, drawn) != 0.f) continue;
        leaveOpen(at);
        return {at, drawn, 0};
      }
    }
  }
  const Vec2 behind{his.x, behindRow_};
  if (const Rect drawn = taken.drawn(behind, reach(behind)); taken.clear.holds(drawn) && !taken.onTownsfolk(drawn) &&
                                                             !taken.pushesAnyBut(0, behind) &&
                                                             !taken.drawnUnderThose(behind, drawn))
    return {behind, drawn, 0};
  const Found found = nearestFree(companion, {side > 0 ? toRight : toLeft, his.y}, taken);
  leaveOpen(found.at);
  return found;
}

// Where she keeps out of, cut back so that her place lies outside it, on its side of him.
void KeepsPartyOff::leaveOpen(Vec2 place) {
  const bool right = place.x >= inFront_.centre().x;
  const float edge = right ? std::clamp(place.x - kOnPlace, inFront_.x, inFront_.right())
                           : std::clamp(place.x + kOnPlace, inFront_.x, inFront_.right());
  inFront_ = right ? Rect{inFront_.x, inFront_.y, edge - inFront_.x, inFront_.h}
                   : Rect{edge, inFront_.y, inFront_.right() - edge, inFront_.h};
}

// The free place nearest to where it would stand, looked for in widening squares; where none is free on the whole
// canvas, the nearest of those that cover least; and where the clear canvas has no room for it at all, where it would.
KeepsPartyOff::Found KeepsPartyOff::nearestFree(const UnitFSM& ally, Vec2 wish, const Taken& taken) const {
  const ReachAt reach(ally, UnitManager::instance->playerObj->position());
  std::optional<std::pair<Vec2, Rect>> best;
  float least = 0;
  int nearest = 0;  // squared, in steps
  Vec2 from = wish;
  float step = kStep;
  const auto tryAt = [&](int across, int up) {
    const int far = across * across + up * up;
    const Vec2 at = from + Vec2{static_cast<float>(across), static_cast<float>(up)} * step;
    const Rect drawn = taken.drawn(at, reach(at));
    const std::optional<float> covered = taken.covers(at, drawn);
    if (!covered || (best && std::pair{*covered, far} >= std::pair{least, nearest})) return;
    best = {at, drawn};
    least = *covered;
    nearest = far;
  };
  for (int ring = 0; ring <= kSteps && !(best && least == 0); ++ring) {
    for (int across = -ring; across <= ring; ++across) {
      tryAt(across, -ring);
      if (ring) tryAt(across, ring);
    }
    for (int up = -ring + 1; up < ring; ++up) {
      tryAt(-ring, up);
      tryAt(ring, up);
    }
  }
  if (!best) return {wish, taken.drawn(wish, reach(wish)), std::numeric_limits<float>::infinity()};
  if (least == 0) return {best->first, best->second, 0};
  // Where it covers something all the same, the place is sought again more finely about the best of the coarse ones,
  // as a figure too wide for a gap may be a few pixels from covering only a sliver of each side.
  from = best->first;
  step = kStep / kFiner;
  nearest = 0;
  for (int across = 1 - kFiner; across < kFiner; ++across) {
    for (int up = 1 - kFiner; up < kFiner; ++up) tryAt(across, up);
  }
  return {best->first, best->second, least};
}

// Straight to her place, unless that would take her in front of him. From the other side of him she goes first back
// to just behind him and along behind him; on her place's side she steps out beside him, and goes up or down there.
Vec2 KeepsPartyOff::wayTo(Vec2 place, const UnitFSM& companion) const {
  const Vec2 hers = companion.object().position();
  if (!crosses(hers, place, inFront_)) return place;
  const float middle = inFront_.centre().x;
  const bool left = place.x < middle;
  const float beside = left ? inFront_.x - kOnPlace : inFront_.right() + kOnPlace;
  if ((hers.x < middle) != left)
    return hers.y < behindRow_ - kOnPlace ? Vec2{hers.x, behindRow_} : Vec2{beside, behindRow_};
  if (hers.x > inFront_.x - kOnPlace && hers.x < inFront_.right() + kOnPlace && std::abs(hers.x - beside) > kOnPlace)
    return {beside, hers.y};
  return {beside, place.y};
}

}  // namespace vigil
