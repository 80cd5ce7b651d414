// Launches projectiles from one pool for each kind: aimed shots, rings and spirals.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace vigil {

class ObjectPooler;

// What each projectile of a pattern is.
struct Shot {
  int bulletNum = 0;
  int damage = 0;
  // Fired by a monster.
  bool enemy = false;
  // The strength of its push.
  float speed = 0;
  // Points along its flight.
  bool arrow = false;
  bool critical = false;
};

class BulletManager : public Manager<BulletManager> {
 public:
  static constexpr int kHeartBullet = 8;

  std::vector<ObjectPooler*> bullet;
  // The parent of projectiles, effects and numbers.
  Object* effPool = nullptr;

  void BulletStart(const Object& unit, const Object& Enemy, Shot shot);
  // The caller starts these on itself. `amount` rings of `oneShoting` shots, 2 s apart:
  Routine SpellStart(Handle<Object> unit, Shot shot, int oneShoting, int amount);
  // `amount` single shots that turn once in `oneShoting`, for as long as the boss level lasts:
  Routine DragonSpellStart(Handle<Object> unit, Shot shot, int oneShoting, int amount);

 private:
  void launch(Vec2 from, Vec2 direction, const Shot& shot);
  void launchSpoke(Vec2 from, int spoke, int spokes, const Shot& shot);
  Routine spiral(Handle<Object> unit, Shot shot, int oneShoting, int amount);
};

}  // namespace vigil
