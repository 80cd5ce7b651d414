#include "scenes/stages/crystal_view.h"

#include <array>
#include <functional>
#include <tuple>
#include <vector>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rig.h"
#include "game/combat/party/unit_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "scenes/combat/figure.h"
#include "scenes/kit/display_covers.h"

namespace vigil {
namespace {

// Back from out of sight, the view takes the crystal in again only with the hero this far inside his room, so that it
// does not flick to and fro at the room's edge.
constexpr float kMargin = 0.3f;

bool within(Vec2 point, Vec2 low, Vec2 high) {
  return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

// In field units from the middle of the view: where a part of the canvas begins and ends. `top` is up.
struct Bounds {
  float left, right, bottom, top;
};

Bounds onField(const Scene& scene, const Rect& area) {
  const Vec2 middle = scene.engine().canvasSize() / 2;
  const float zoom = kCanvasHeight / 2 / scene.camera().orthographicSize;
  return {.left = (area.x - middle.x) / zoom,
          .right = (area.right() - middle.x) / zoom,
          .bottom = (middle.y - area.bottom()) / zoom,
          .top = (middle.y - area.y) / zoom};
}

}  // namespace

std::pair<Vec2, Vec2> crystalReach(const Object& crystal) {
  const Vec2 spot = crystal.position();
  const Rect reach = reachOf(crystal, *crystal.get<Rig>());
  return {spot + reach.corner(), spot + Vec2{reach.right(), reach.bottom()}};
}

// Where the crystal may stand from the view's middle, for the open ground and the sight of the moment. `reach` is how
// far it reaches from its spot; `across` is how far left and right of the view it may stand as the view moves only as
// far as the portals let it.
struct CrystalView::Places {
  Vec2 clearLow, clearHigh;                   // wholly on the open ground
  std::array<std::pair<Side, Vec2>, 4> gone;  // the nearest to `apart` beyond each edge
  Vec2 apart;                                 // where it stands from the view as aimed
  Across across;

  Places(const Bounds& open, const Bounds& seen, const Rect& reach, Vec2 crystalApart, Across across)
      : clearLow{std::max(open.left - reach.x, across.low), open.bottom - reach.y},
        clearHigh{std::min(open.right - reach.right(), across.high), open.top - reach.bottom()},
        gone{{{Side::Left, {seen.left - reach.right(), crystalApart.y}},
              {Side::Right, {seen.right - reach.x, crystalApart.y}},
              {Side::Below, {crystalApart.x, seen.bottom - reach.bottom()}},
              {Side::Above, {crystalApart.x, seen.top - reach.y}}}},
        apart(crystalApart),
        across(across) {}

  bool clear() const { return within(apart, clearLow, clearHigh); }
  bool beyond(Side side, Vec2 edge) const {
    switch (side) {
      case Side::Left: return apart.x <= edge.x;
      case Side::Right: return apart.x >= edge.x;
      case Side::Below: return apart.y <= edge.y;
      default: return apart.y >= edge.y;
    }
  }
};

Across heroesRoomAcross(const Scene& scene, Display& display) {
  const Bounds open = onField(scene, display.covers().openGround);
  const Object& hero = *UnitManager::instance->playerObj;
  const Rect his = reachOf(hero, *hero.get<Rig>());
  return {.low = open.left - his.x, .high = open.right - his.right()};
}

Vec2 CrystalView::frame(Vec2 aim, Vec2 hero, Across views) {
  if (!DefenceManager::instance->dfOnOff || !crystal_.activeInHierarchy()) {
    side_ = Side::Clear;
    return aim;
  }
  const Scene& scene = crystal_.scene();
  const DisplayCovers& covers = display_.covers();
  const Bounds open = onField(scene, covers.openGround), seen = onField(scene, covers.inSight);
  // The view's middle lies this far from where it is aimed, while a tab screen is open.
  const Vec2 lift = scene.camera().object().localPosition();
  const Vec2 spot = crystal_.position();
  const Places places(open, seen, reachOf(crystal_, *crystal_.get<Rig>()), spot - aim - lift,
                      {.low = spot.x - lift.x - views.high, .high = spot.x - lift.x - views.low});
  if (places.clear()) {
    side_ = Side::Clear;
    return aim;
  }
  for (const auto& [side, edge] : places.gone) {
    if (!places.beyond(side, edge)) continue;
    side_ = side;
    return aim;
  }
  const Object& him = *UnitManager::instance->playerObj;
  const Rect his = reachOf(him, *him.get<Rig>());
  const auto heroFits = [&](Vec2 apart, float slack) {
    const Vec2 feet = hero - (spot - apart);
    return within(feet, {open.left - his.x - slack, open.bottom - his.y - slack},
                  {open.right - his.right() + slack, open.top - his.bottom() + slack});
  };
  return spot - choose(places, heroFits) - lift;
}

// Half in sight: the crystal is taken in while the hero fits beside it, else let go past the nearest edge where he
// fits. Where he fits in neither, the view keeps to the side that it is on. In the gold dungeon the view keeps near the
// middle, so there the crystal is let go only past the top or the bottom; beside a portal, only where the view still
// frames the portal.
Vec2 CrystalView::choose(const Places& places, const std::function<bool(Vec2, float)>& heroFits) {
  std::vector<std::pair<Side, Vec2>> choices;
  if (places.clearLow.x <= places.clearHigh.x && places.clearLow.y <= places.clearHigh.y)
    choices.emplace_back(Side::Clear, Vec2{std::clamp(places.apart.x, places.clearLow.x, places.clearHigh.x),
                                           std::clamp(places.apart.y, places.clearLow.y, places.clearHigh.y)});
  for (const auto& [side, at] : places.gone) {
    const bool across = side == Side::Left || side == Side::Right;
    const bool allowed = at.x >= places.across.low && at.x <= places.across.high;
    if ((!DefenceManager::instance->offenseOn || !across) && allowed) choices.emplace_back(side, at);
  }
  if (choices.empty()) return places.apart;
  const auto rank = [&](const std::pair<Side, Vec2>& choice) {
    const auto& [side, at] = choice;
    const bool clear = side == Side::Clear && heroFits(at, side_ == Side::Clear ? 0 : -kMargin);
    const bool kept = side == side_ && heroFits(at, 0);
    return std::tuple{!clear, !kept, !heroFits(at, 0), side != side_, distance(at, places.apart)};
  };
  const auto best = std::ranges::min_element(choices, {}, rank);
  side_ = best->first;
  return best->second;
}

}  // namespace vigil
