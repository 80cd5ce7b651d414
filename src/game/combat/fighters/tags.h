// The tags by which projectiles and touches tell the objects of the field apart.
#pragma once

#include <string_view>

namespace vigil::tag {

inline constexpr std::string_view kHero = "Player";
// In placement mode a pinned ally pushes aside another fighter that touches it with this tag.
inline constexpr std::string_view kUnit = "Unit";
// Written again at each reset of a monster, since a pooled body keeps the tag of its last use
// until then.
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kCompanion = "DragonLady";
inline constexpr std::string_view kBubble = "bubbleEffect";
inline constexpr std::string_view kCrystal = "crystal";
inline constexpr std::string_view kBullet = "Bullet";
inline constexpr std::string_view kCoin = "gold";
inline constexpr std::string_view kChest = "EventChest";
inline constexpr std::string_view kPotion = "Potion";
inline constexpr std::string_view kGrave = "Grave";
inline constexpr std::string_view kPig = "EventPig";
inline constexpr std::string_view kPortal = "Portal";
// A dropped ally is pinned to the collider whose object carries this.
inline constexpr std::string_view kHoldPost = "Hold";
inline constexpr std::string_view kMap = "BG";

}  // namespace vigil::tag
