/*
 * Draws a fighter on the field, smaller and with softened tints, and measures the room that it and
 * its bar take up. The `color` field holds the fighter's state as one of the tint constants:
 * `addPieces` compares it to choose the depth, and `paint` replaces it only while the base class
 * draws. `reachOnCanvas` takes the result of `reachOf` and converts it with the camera.
 */
#include "scenes/combat/figure.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "game/combat/fighters/fighter_colors.h"
#include "game/combat/fighters/player_params.h"
#include "game/core/saturating.h"

namespace vigil {
namespace {

// The night's monsters walk on dark ground, so they are moonlit rather than blackened.
constexpr Color kMoonlit{214, 198, 255, 255};
// In units, above the bar's middle: the rest of the bar.
constexpr float kBarHalf = 0.1f;
// The fallen drift through the crowd and must not hide those who still fight.
constexpr Color kGhost{255, 140, 160, 150};
// Ground shadows use the smallest order itself, so one more lifts the fallen over them and still
// keeps them under the others.
constexpr int kJustOverShadows = kSmallestInt + 1;
constexpr float kTintStrength = 0.62f;

// Keeps 62 percent of the distance from full brightness: 255 stays 255, while 0 becomes 96.
uint8_t softened(uint8_t channel) {
  return static_cast<uint8_t>(255 - static_cast<float>(255 - channel) * kTintStrength);
}

Color lookOf(Color state) {
  if (state == tint::dfEnemyColor) return kMoonlit;
  if (state == tint::deadColor) return kGhost;
  return {softened(state.r), softened(state.g), softened(state.b), softened(state.a)};
}

}  // namespace

void Figure::addPieces(const Painter& /*painter*/, const Transform& /*toCanvas*/, std::vector<Piece>& pieces) {
  pieces.push_back({color == tint::deadColor ? kJustOverShadows : sortingOrder, 0});
}

void Figure::paint(Painter& painter, const Transform& toCanvas) {
  // The state has to be put back after drawing, or the next comparison with a tint constant would
  // fail and the softening would add up frame by frame.
  const Color state = std::exchange(color, lookOf(color));
  Rig::paint(painter, toCanvas * Transform::of({}, {kScale, kScale}));
  color = state;
}

Rect reachOf(const Object& fighter, const Rig& rig, std::optional<bool> flipX) {
  // A rig that is not a `Figure` is painted at full size, so it is not shrunk here either.
  const Vec2 scale = fighter.scale() * (dynamic_cast<const Figure*>(&rig) ? Figure::kScale : 1.f) / kPixelsPerUnit;
  const Rect art = rig.art().bounds;
  const float half = std::max(-art.x, art.right());
  // For a drawing from -30 to 50, the edges are -30 and 50 as drawn, -50 and 30 when mirrored, and
  // -50 and 50 when the direction is left open.
  const float left = !flipX ? -half : *flipX ? -art.right() : art.x;
  const float right = !flipX ? half : *flipX ? -art.x : art.right();
  const float foot = -art.bottom() * scale.y;
  float top = -art.y * scale.y;
  if (const auto* params = fighter.get<PlayerParams>(); params && params->HpTurnoff && params->HpTurnoff->activeSelf())
    top = std::max(top, params->HpTurnoff->position().y - fighter.position().y + kBarHalf);
  return {left * scale.x, foot, (right - left) * scale.x, top - foot};
}

Rect reachOnCanvas(const Camera& camera, const Object& fighter, const Rig& rig) {
  const Rect reach = reachOf(fighter, rig);
  const Transform toCanvas = camera.worldToCanvas();
  const Vec2 feet = fighter.position();
  // The reach has y upwards, so its `bottom()`, which is y plus height, is the upper edge and
  // becomes the top on the canvas.
  const Vec2 topLeft = toCanvas(feet + Vec2{reach.x, reach.bottom()});
  const Vec2 bottomRight = toCanvas(feet + Vec2{reach.right(), reach.y});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

}  // namespace vigil
