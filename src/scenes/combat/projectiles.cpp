#include "engine/core/scene.h"
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "game/combat/fighters/bullet.h"
#include "game/combat/fighters/bullet_manager.h"
#include "game/combat/fighters/tags.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/presentation/sorting_order.h"
#include "platform/assets.h"
#include "scenes/combat/combat_screens.h"

namespace vigil {
namespace {

constexpr std::array<std::string_view, 10> kShots{"arrow",  "fire", "ice",   "dark",  "holy",
                                                  "nature", "bolt", "water", "heart", "boss"};
static_assert(kShots[BulletManager::kHeartBullet] == "heart");

// A projectile flies above the ground, so it is drawn over those who stand a little lower than it seems to be.
constexpr int kFlightOrder = 900;
// The same push carries an aimed shot faster than a heart or a boss's spell, which are there to be watched.
constexpr float kAimedShotMass = 0.7f;
constexpr float kSpellSeconds = 4;

Object& makeProjectile(Scene& scene, std::string_view shot) {
  Object& projectile = scene.add("Bullet");
  projectile.tag = tag::kBullet;
  projectile.add<Rig>(scene.device().assets.rig("shots/" + std::string(shot)), Layer::Standing, kFlightOrder);
  projectile.add<SortingOrder>();
  auto& body = projectile.add<Collider>(
      Collider::Shape{.radius = 1, .box = {}, .offset = {}, .trigger = true, .motion = Collider::Motion::Free});
  body.stopsRays = false;
  auto& bullet = projectile.add<Bullet>();
  bullet.arrow = shot == "arrow";
  bullet.heart = shot == "heart";
  if (shot == "boss") {
    bullet.sec = kSpellSeconds;
  } else if (!bullet.heart) {
    body.mass = kAimedShotMass;
  }
  return projectile;
}

}  // namespace

int bulletKind(std::string_view shot) {
  const auto found = std::ranges::find(kShots, shot);
  if (found == kShots.end()) throw DataError("there is no projectile named " + std::string(shot));
  return static_cast<int>(found - kShots.begin());
}

void buildProjectiles(Scene& scene) {
  BulletManager& launcher = *BulletManager::instance;
  launcher.effPool = EffectList::instance->effPool;
  for (const std::string_view shot : kShots) {
    launcher.bullet.push_back(&addPool(scene, [&scene, shot]() -> Object& { return makeProjectile(scene, shot); }));
  }
}

}  // namespace vigil
