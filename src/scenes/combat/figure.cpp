#include "scenes/combat/figure.h"

#include "game/combat/fighters/fighter_colors.h"
#include "game/core/saturating.h"

namespace vigil {
namespace {

// The night's monsters walk on dark ground, so they are moonlit rather than blackened.
constexpr Color kMoonlit{214, 198, 255, 255};
// The fallen drift through the crowd and must not hide those who still fight.
constexpr Color kGhost{255, 140, 160, 150};
constexpr int kJustOverShadows = kSmallestInt + 1;
constexpr float kTintStrength = 0.62f;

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
  const Color state = std::exchange(color, lookOf(color));
  Rig::paint(painter, toCanvas * Transform::of({}, {kScale, kScale}));
  color = state;
}

}  // namespace vigil
