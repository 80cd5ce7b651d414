/*
 * Carries one projectile from launch to its end. A flight starts in fly(), which also starts the
 * lifetime, and finishes either when that runs out or shortly after the first fighter it accepts
 * is touched. The projectile hides itself rather than being destroyed, so fly() has to clear the
 * mark of the last hit before the next flight.
 */
#include "game/combat/fighters/bullet.h"

#include "engine/graphics/animator.h"
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "game/combat/fighters/fight_feedback.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/core/pools/effect_list.h"
#include "game/core/presentation/sound_manager.h"

namespace vigil {
namespace {

constexpr std::string_view kBurstClip = "D_Effect06";
constexpr float kImpactHeight = 0.6f;

}  // namespace

void Bullet::onCreate() {
  body = object().get<Collider>();
  ani = &object().get<Rig>()->animator();
}

// The lifetime runs on the projectile itself, so it ends with this flight and cannot cut a later one short.
void Bullet::fly(const Shot& shot, Vec2 direction) {
  shot_ = shot;
  attackOn = false;
  body->push(direction * shot.speed);
  start(SortOfUpgradeDataLater());
}

Routine Bullet::SortOfUpgradeDataLater() {
  co_await seconds(sec);
  if (arrow) {
    DestroyThis();
  } else {
    // The projectile is not hidden here: the clip's DestroyThis event does that through
    // onAnimationEvent().
    ani->play(kBurstClip);
  }
}

void Bullet::onAnimationEvent(std::string_view name) {
  if (name == "DestroyThis") DestroyThis();
}

// A tag that is not listed for the shot's side is passed through and does not spend the hit.
bool Bullet::accepts(const Object& victim) const {
  const std::string& kind = victim.tag;
  if (!shot_.enemy) return kind == tag::kEnemy;
  return kind == tag::kUnit || kind == tag::kHero || kind == tag::kCrystal || kind == tag::kCompanion;
}

void Bullet::onTriggerEnter(Collider& other) {
  const Object& victim = other.object();
  if (attackOn || !accepts(victim)) return;
  // Set before anything else happens, so that touching a second fighter in the same flight has no
  // effect.
  attackOn = true;
  if (heart && !shot_.enemy) {
    // A nest cannot be tamed: the heart flies on, spent.
    UnitFSM* monster = victim.get<UnitFSM>();
    if (!monster) return;
    monster->TamingAble();
  } else {
    // Whatever accepts() lets through must carry PlayerParams.
    hurt(*victim.get<PlayerParams>());
  }
  land(victim);
}

void Bullet::hurt(PlayerParams& victim) const {
  if (!shot_.enemy) payHitGold(victim);
  if (shot_.critical) showCritical(victim.object(), shot_.damage);
  victim.SetEnemyAttack(shot_.damage);
  SoundManager::instance->PlayerHit();
}

void Bullet::land(const Object& victim) {
  body->velocity = {};
  // This is the projectile's own flag; the one in Shot only affects how it is turned at launch.
  if (arrow) {
    showEffect(*EffectList::instance->range03AttEffect, above(victim, kImpactHeight));
  } else {
    ani->play(kBurstClip);
  }
  after(0.2f, [this] { DestroyThis(); });
}

}  // namespace vigil
