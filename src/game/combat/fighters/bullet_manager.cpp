/*
 * Turns the three attack patterns into single launches. Aimed shots give launch() a direction,
 * while rings and spirals go through launchSpoke(), which derives it from an angle. launch() then
 * takes a projectile from the pool of its kind, prepares it and sends it off. The patterns that
 * last hold a handle to the shooter and test it before each volley, so they stop once it is empty.
 */
#include "game/combat/fighters/bullet_manager.h"

#include "engine/physics/collider.h"
#include "game/combat/fighters/bullet.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/presentation/sorting_order.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

constexpr Vec2 kMuzzle{0, 0.6f}, kAimOffset{0, -0.3f};
constexpr float kMonsterShotRadius = 0.6f, kAllyShotRadius = 0.9f;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

bool inBossLevel() { return StageManager::instance->curStageId == kBossLevelMap; }

}  // namespace

void BulletManager::BulletStart(const Object& unit, const Object& Enemy, Shot shot) {
  // The line is measured from the shooter's position, but the shot starts 0.6 higher. It flies
  // parallel to that line and so passes 0.6 - 0.3 = 0.3 above the target's position.
  const Vec2 line = Enemy.position() + kAimOffset - unit.position();
  launch(unit.position() + kMuzzle, normalized(line), shot);
}

Routine BulletManager::SpellStart(Handle<Object> unit, Shot shot, int oneShoting, int amount) {
  while (unit) {
    for (int spoke = 0; spoke < oneShoting; ++spoke) launchSpoke(unit->position(), spoke, oneShoting, shot);
    // Tested before the wait, so three rings go out at 0, 2 and 4 seconds and the routine ends
    // with the last.
    if (--amount <= 0) break;
    co_await seconds(2);
  }
}

// The spiral runs on the launcher, so once begun it goes on after its shooter has fallen.
Routine BulletManager::DragonSpellStart(Handle<Object> unit, Shot shot, int oneShoting, int amount) {
  start(spiral(unit, shot, oneShoting, amount));
  co_return;
}

Routine BulletManager::spiral(Handle<Object> unit, Shot shot, int oneShoting, int amount) {
  while (unit && inBossLevel()) {
    // The count left doubles as the spoke, so the angle falls with each shot: 20 shots at 8 to a
    // turn start with spoke 19 and end with spoke 0, pointing right.
    launchSpoke(unit->position(), --amount, oneShoting, shot);
    if (amount <= 0) break;
    co_await seconds(0.2f);
  }
}

void BulletManager::launchSpoke(Vec2 from, int spoke, int spokes, const Shot& shot) {
  // Spoke 2 of 8 gives a quarter turn, straight up. Spokes past the first turn simply go round
  // again.
  const float angle = static_cast<float>(spoke) * 2 * std::numbers::pi_v<float> / static_cast<float>(spokes);
  launch(from, {std::cos(angle), std::sin(angle)}, shot);
}

void BulletManager::launch(Vec2 from, Vec2 direction, const Shot& shot) {
  Object& copy = bullet[shot.bulletNum]->show(from, effPool);
  Bullet& projectile = *copy.get<Bullet>();
  // Rotation and radius are set on every launch, to 0 as well, because a pooled projectile may
  // still have those of an earlier shot.
  copy.setRotation(shot.arrow || projectile.arrow ? std::atan2(direction.y, direction.x) * kDegreesPerRadian : 0);
  copy.get<SortingOrder>()->FixedUpdateRe();
  projectile.body->setRadius(shot.enemy ? kMonsterShotRadius : kAllyShotRadius);
  projectile.fly(shot, direction);
}

}  // namespace vigil
