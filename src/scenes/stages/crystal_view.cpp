#include "scenes/stages/crystal_view.h"

#include <array>
#include <tuple>
#include <vector>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "game/stages/modes/defence_manager.h"
#include "scenes/kit/open_ground.h"

namespace vigil {
namespace {

// How far the crystal reaches from its spot, with its health bar, in field units.
constexpr float kHalf = 1.1f, kTop = 2.92f, kFoot = 0.27f;
// The room that the hero needs on the open ground, about his feet, with a little more below them for the fight.
constexpr float kHeroHalf = 0.6f, kHeroHeight = 2, kHeroFoot = 0.5f;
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

Vec2 CrystalView::frame(Vec2 aim, Vec2 hero) {
  const DefenceManager& defence = *DefenceManager::instance;
  if (!defence.dfOnOff || !crystal_.activeInHierarchy()) {
    side_ = Side::Clear;
    return aim;
  }
  const Scene& scene = crystal_.scene();
  const Bounds open = onField(scene, ground_.rect()), seen = onField(scene, ground_.inSight());
  // The view's middle lies this far from where it is aimed, while a tab screen is open.
  const Vec2 lift = scene.camera().object().localPosition();
  const Vec2 spot = crystal_.position();
  const auto mountFor = [&](Vec2 apart) { return spot - apart - lift; };
  const auto heroFits = [&](Vec2 mount, float slack) {
    const Vec2 feet = hero - mount - lift;
    return within(feet, {open.left + kHeroHalf - slack, open.bottom + kHeroFoot - slack},
                  {open.right - kHeroHalf + slack, open.top - kHeroHeight + slack});
  };

  // The crystal from the view's middle: where it is wholly on the open ground, and where it is wholly out of sight.
  const Vec2 apart = spot - aim - lift;
  const Vec2 clearLow{open.left + kHalf, open.bottom + kFoot}, clearHigh{open.right - kHalf, open.top - kTop};
  const std::array<std::pair<Side, Vec2>, 4> gone{{{Side::Left, {seen.left - kHalf, apart.y}},
                                                   {Side::Right, {seen.right + kHalf, apart.y}},
                                                   {Side::Below, {apart.x, seen.bottom - kTop}},
                                                   {Side::Above, {apart.x, seen.top + kFoot}}}};
  if (within(apart, clearLow, clearHigh)) {
    side_ = Side::Clear;
    return aim;
  }
  const auto beyond = [&apart](Side side, Vec2 edge) {
    switch (side) {
      case Side::Left: return apart.x <= edge.x;
      case Side::Right: return apart.x >= edge.x;
      case Side::Below: return apart.y <= edge.y;
      default: return apart.y >= edge.y;
    }
  };
  for (const auto& [side, edge] : gone) {
    if (!beyond(side, edge)) continue;
    side_ = side;
    return aim;
  }

  // Half in sight: the crystal is taken in while the hero fits beside it, else let go past the nearest edge where he
  // fits. Where he fits in neither, the view keeps to the side that it is on. In the gold dungeon the view keeps near
  // the middle, so there the crystal is let go only past the top or the bottom.
  std::vector<std::pair<Side, Vec2>> choices;
  if (clearLow.x <= clearHigh.x && clearLow.y <= clearHigh.y)
    choices.emplace_back(
        Side::Clear, Vec2{std::clamp(apart.x, clearLow.x, clearHigh.x), std::clamp(apart.y, clearLow.y, clearHigh.y)});
  for (const auto& [side, at] : gone) {
    if (!defence.offenseOn || side == Side::Below || side == Side::Above) choices.emplace_back(side, at);
  }
  const auto rank = [&](const std::pair<Side, Vec2>& choice) {
    const auto& [side, at] = choice;
    const bool clear = side == Side::Clear && heroFits(mountFor(at), side_ == Side::Clear ? 0 : -kMargin);
    const bool kept = side == side_ && heroFits(mountFor(at), 0);
    return std::tuple{!clear, !kept, !heroFits(mountFor(at), 0), side != side_, distance(at, apart)};
  };
  const auto best = std::ranges::min_element(choices, {}, rank);
  side_ = best->first;
  return mountFor(best->second);
}

}  // namespace vigil
