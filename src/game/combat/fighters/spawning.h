// The one way onto the field for every pooled fighter, friend or foe.
#pragma once

#include "engine/core/random.h"

namespace vigil {

class UnitFSM;

enum class Boss { None, Field, Stage, Level, Defence };

struct Role {
  bool enemy = false;
  bool dfEnemy = false;
  Boss boss = Boss::None;
  // Lives on a timer and then goes to the bag.
  bool soul = false;
  // Lives on the same timer, with stats of its summoner's choosing, and then is gone.
  bool skillUnit = false;
  // One that is not listed is nobody's target.
  bool listed = true;

  static constexpr Role guardian() { return {}; }
  static constexpr Role soulUnit() { return {.soul = true}; }
  static constexpr Role summonedBySkill() { return {.skillUnit = true}; }
  static constexpr Role townGuard() { return {.listed = false}; }
  static constexpr Role monster(Boss rank = Boss::None) { return {.enemy = true, .boss = rank}; }
  static constexpr Role defenceMonster(Boss rank = Boss::None) {
    return {.enemy = true, .dfEnemy = true, .boss = rank};
  }
};

// Takes a fighter of a unit kind from its pool, clears what it carried, places and shows it, sets its flags, derives
// its stats (an ally's from the catalogue, a monster's from the map), resets it and adds it to the list of its side. A
// kind that does not exist is taken as the nearest that does.
UnitFSM& spawnFighter(int unitId, Vec2 place, Role role);

// Where, from the hero, one of a scattered squad appears.
inline Vec2 scatterOffset(Random& dice) { return {dice.real(-2.5f, 2.5f), dice.real(-5, 3)}; }

}  // namespace vigil
