#include "scenes/stages/party_rest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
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
#include "scenes/kit/kit.h"

namespace vigil {
namespace {

// On the canvas: how far a figure keeps from the display and from what it keeps off.
constexpr float kMargin = 12;
// In units: the places tried lie this far apart, out to this many steps from where an ally would stand.
constexpr float kStep = 0.25f;
constexpr int kSteps = 40;
// Where no place is free, the best is looked for again about the nearest that covers least, this many times finer.
constexpr int kFiner = 4;
// In units: the companion's places beside the hero, from just clear of him out to this much farther, a little above
// or below his row.
constexpr float kWithin = 0.15f, kFarthestBeside = 3;
constexpr std::array kAboveHisRow{0.f, 0.125f, -0.125f, 0.25f, -0.25f};
// In units: an ally this near its place is on it, so that one nudged by another does not walk back to it; less than
// the margin.
constexpr float kOnPlace = 0.1f;
// In units: how far the hero may be nudged, standing, before the places are worked out again.
constexpr float kDrift = 0.1f;
// In units above his feet: where the companion stands behind him, drawn under him.
constexpr float kBehind = 0.3f;
// How much it weighs to cover a square pixel of what is tapped on the square or the crystal, of the hero or the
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
  // On the field: the feet and bodies of the hero and those placed before, and that of the one to place.
  std::vector<std::pair<Vec2, float>> bodies;
  size_t firm = 1;  // of those, the hero's and the companion's, which may not be touched
  float body = 0;
  float zoom = 1;  // pixels of the canvas to a unit of the field

  Rect drawn(Vec2 feet, const Rect& reach) const { return toCanvas.boundsOf(onField(feet, reach)); }
  bool onTownsfolk(const Rect& drawn) const {
    return std::ranges::any_of(kept,
                               [&](const Weighed& one) { return one.weight == kOnTapped && one.rect.overlaps(drawn); });
  }
  std::optional<float> covers(Vec2 feet, const Rect& drawn) const {
    if (!clear.holds(drawn)) return std::nullopt;
    for (const auto& [figure, north] : shown) {
      if (feet.y < north + kDrawnUnder && figure.overlaps(drawn)) return std::nullopt;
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
  Vec2 at = placeOf(ally).at;
  if (&ally == UnitManager::instance->companion) at = wayTo(at, ally);
  return distance(spot, at) <= kOnPlace ? spot : at;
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
  // She is placed first, beside him; then the largest first, as they have the fewest places to fit.
  if (const UnitFSM* companion = UnitManager::instance->companion; companion && companion->object().activeInHierarchy())
    placeOf(*companion);
  std::vector<std::pair<float, const UnitFSM*>> party;
  for (const Handle<Object>& ally : UnitManager::instance->units) {
    const auto* unit = ally ? ally->get<UnitFSM>() : nullptr;
    if (!unit || !ally->activeInHierarchy() || unit->enemy || unit == UnitManager::instance->companion) continue;
    const Rect reach = reachOf(*ally, *unit->rig);
    party.emplace_back(reach.w * reach.h, unit);
  }
  std::ranges::sort(party, std::greater{}, &std::pair<float, const UnitFSM*>::first);
  for (const auto& [size, unit] : party) placeOf(*unit);
}

// The clear canvas is measured again at once when what the display covers changes, and now and then for the controls
// at the foot, whose sizes seldom change.
bool KeepsPartyOff::displayChanged() {
  constexpr int64_t kTicksApart = 25;
  const Scene& scene = town_.scene();
  const DisplayCovers& covers = Display::of(scene).covers();
  const auto sameCover = [&] {
    if (covered_.size() != covers.above.size() + 2) return false;
    return std::ranges::equal(covers.above, std::span(covered_).first(covers.above.size())) &&
           covered_[covers.above.size()] == covers.foot && covered_.back() == covers.inSight;
  };
  if (grounds_.clear && sameCover() && scene.ticks() < measuredAt_ + kTicksApart) return false;
  measuredAt_ = scene.ticks();
  covered_.assign(covers.above.begin(), covers.above.end());
  covered_.insert(covered_.end(), {covers.foot, covers.inSight});
  if (!kit_) kit_ = scene.findWithTag(Kit::kTag)->get<Kit>();
  ClearCanvas clear(*kit_, covers, kMargin);
  if (grounds_.clear && *grounds_.clear == clear) return false;
  grounds_.clear = std::move(clear);
  return true;
}

const KeepsPartyOff::Place& KeepsPartyOff::placeOf(const UnitFSM& ally) {
  const int64_t now = town_.scene().ticks();
  const bool companion = &ally == UnitManager::instance->companion;
  const auto known = std::ranges::find(places_, &ally, &Place::ally);
  if (known != places_.end()) {
    known->seen = now;
    return *known;
  }
  const PlayerFSM& hero = *UnitManager::instance->hero;
  Taken taken{*grounds_.clear, town_.scene().camera().worldToCanvas(), kept_, {}};
  taken.others.push_back({taken.drawn(hero.object().position(), heroesReach(hero)), kOnHero});
  taken.shown.emplace_back(taken.others.back().rect, hero.object().position().y);
  taken.bodies.emplace_back(hero.object().position(), bodyOf(hero.object()));
  taken.body = bodyOf(ally.object());
  taken.zoom = taken.toCanvas.xAxis.x;
  const UnitFSM* herself = UnitManager::instance->companion;
  for (const Place& other : places_) {
    if (other.seen + kForgotten < now) continue;
    // What she says is read over her, so she is kept in sight as he is.
    taken.others.push_back({other.drawn, other.ally == herself ? kOnHero : kOnName});
    taken.bodies.emplace_back(other.at, bodyOf(other.ally->object()));
    if (other.ally != herself) continue;
    taken.shown.emplace_back(other.drawn, other.at.y);
    std::swap(taken.bodies[1], taken.bodies.back());
    taken.firm = 2;
  }
  const auto [at, drawn] = companion ? companionsPlace(ally, taken)
                                     : nearestFree(ally, hero.object().position() + ally.followOffset(), taken);
  places_.push_back({&ally, at, drawn, now});
  return places_.back();
}

// The nearest free place beside him, in his row, on the side that she stands on where both are as near; or else
// just behind him, unless that is on what is tapped on the square, where he may stand to talk; or else the nearest
// place that covers least, as for the others. Her way to it keeps out of where her figure, whichever way it faces,
// would lie over his in front of him; only the way down to a place beside him, where she faces him, is left open.
std::pair<Vec2, Rect> KeepsPartyOff::companionsPlace(const UnitFSM& companion, const Taken& taken) {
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
  for (float further = 0; further <= kFarthestBeside; further += kStep) {
    for (const float up : kAboveHisRow) {
      for (const float way : {side, -side}) {
        const Vec2 at{way > 0 ? toRight + further : toLeft - further, his.y + up};
        const Rect drawn = taken.drawn(at, reach(at));
        if (taken.covers(at, drawn) != 0.f) continue;
        const float edge =
            way > 0 ? std::min(inFront_.right(), at.x - kOnPlace) : std::max(inFront_.x, at.x + kOnPlace);
        inFront_ = way > 0 ? Rect{inFront_.x, low, edge - inFront_.x, high - low}
                           : Rect{edge, low, inFront_.right() - edge, high - low};
        return {at, drawn};
      }
    }
  }
  const Vec2 behind{his.x, behindRow_};
  if (const Rect drawn = taken.drawn(behind, reach(behind)); taken.clear.holds(drawn) && !taken.onTownsfolk(drawn))
    return {behind, drawn};
  return nearestFree(companion, {side > 0 ? toRight : toLeft, his.y}, taken);
}

// The free place nearest to where it would stand, looked for in widening squares; where none is free on the whole
// canvas, the nearest of those that cover least; and where the clear canvas has no room for it at all, where it would.
std::pair<Vec2, Rect> KeepsPartyOff::nearestFree(const UnitFSM& ally, Vec2 wish, const Taken& taken) const {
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
  if (!best) return {wish, taken.drawn(wish, reach(wish))};
  if (least == 0) return *best;
  // Where it covers something all the same, the place is sought again more finely about the best of the coarse ones,
  // as a figure too wide for a gap may be a few pixels from covering only a sliver of each side.
  from = best->first;
  step = kStep / kFiner;
  nearest = 0;
  for (int across = 1 - kFiner; across < kFiner; ++across) {
    for (int up = 1 - kFiner; up < kFiner; ++up) tryAt(across, up);
  }
  return *best;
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
