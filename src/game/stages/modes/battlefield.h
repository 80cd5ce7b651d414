// What every mode does to the field as it begins or ends: moving the party about and sweeping the rest away.
#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace vigil::battlefield {

// Before the crystal, east of the road, so that the speech bubbles of the hero and of the companion, who comes beside
// him, leave it in sight, and Bongba's bubble leaves him in sight.
inline constexpr Vec2 kHeroHomeSpot{1.1f, -1.8f};
inline constexpr Vec2 kCompanionOffset{1.2f, 0.3f};
inline constexpr float kGatherReach = 2.5f;

Object& hero();
// The hero drops his target and stands.
void stopHero();
// The companion comes along.
void placeHero(Vec2 at);

enum class Posts { Keep, Leave };
// Puts the Guardians around the hero; those with a saved post only if they are to leave it.
void gatherGuardians(Posts posts);

// Takes every enemy off the field, without loot, and empties the live list.
void dismissEnemies();
void hideTagged(std::string_view wanted);
void hideCoins();
// Projectiles, chests, potions and the event pig.
void hideLeftovers();

// The companion's bubble, with an element of dragonScirptText where the player's language says it.
void companionSays(int line);

}  // namespace vigil::battlefield
