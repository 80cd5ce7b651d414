// What a fight shows and pays as it goes: effects, numbers, words and gold. Heights are in units above the feet.
#pragma once

#include <string_view>

#include "game/core/pools/number_manager.h"
#include "platform/geometry.h"

namespace vigil {

class Object;
class ObjectPooler;
class PlayerParams;

inline constexpr float kBodyHeight = 0.5f;
inline constexpr float kNumberHeight = 1;
inline constexpr float kGoldHeight = 2.7f;

Vec2 above(const Object& fighter, float height);

void showEffect(ObjectPooler& pool, Vec2 place, Color color = kWhite);
void showHitEffect(int effectListId, const Object& victim, Color color = kWhite);
// A number at the fighter's height for numbers, kept apart from its others.
void showAbove(const Object& fighter, NumberKind kind, int amount);
void showWords(const Object& fighter, std::string_view words, Color color);
void showCritical(const Object& victim, int damage);

// Shows and pays `gold` times the fast-growth multiplier; over a fighter, with its other gold.
void payGold(int gold, Vec2 place, const Object* fighter = nullptr);
// In the defence, each hit on a boss or a red crystal pays.
void payHitGold(const PlayerParams& victim);

}  // namespace vigil
