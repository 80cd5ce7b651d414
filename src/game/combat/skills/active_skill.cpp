/*
 * Carries one shot of a skill from its launch to its hits. launch arms the delayed mode, the
 * animation's events end that mode and later hide the shot, and onTriggerEnter picks the delayed
 * or the immediate hit by the mode at the moment of entry. Both ways end in hit, which deals the
 * damage and shows the number.
 */
#include "game/combat/skills/active_skill.h"

#include "engine/core/object.h"
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/skills/skill.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/number_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/presentation/sorting_order.h"

namespace vigil {
namespace {

constexpr size_t kHitSpark = 4;

// Checked on entry and again after the delay, since a victim may be gone, hidden or retagged by
// then.
bool isEnemy(const Object* object) { return object && object->activeInHierarchy() && object->tag == tag::kEnemy; }

}  // namespace

void ActiveSkill::launch(int id, int power, Vec2 spot) {
  skillId = id;
  damage = power;
  skillDamage = true;
  setPosition(spot);
  // Just in front of whoever stands on that very spot.
  object().get<Rig>()->sortingOrder = orderAtHeight(1, spot.y);
  setActive(true);
}

void ActiveSkill::onAnimationEvent(std::string_view name) {
  if (name == "SkillDamage") SkillDamage();
  if (name == "selfDestroy") setActive(false);
}

void ActiveSkill::onTriggerEnter(Collider& other) {
  Object& victim = other.object();
  if (!isEnemy(&victim)) return;
  // The mode is read once, on entry: an enemy that enters just before the landing still waits its
  // 0.2 seconds.
  if (skillDamage) {
    start(hitLater(&victim));
    return;
  }
  const EffectList& effects = *EffectList::instance;
  effects.effectList[kHitSpark]->show(victim.position() + Vec2{0, 1}, effects.effPool).setScale(1);
  hit(victim, 1.2f);
}

// Takes a handle instead of a reference because the victim may be destroyed during the wait.
Routine ActiveSkill::hitLater(Handle<Object> victim) {
  co_await seconds(0.2f);
  if (!isEnemy(victim)) co_return;
  hit(*victim, 1);
  // A bat nest or a red crystal has nothing to freeze.
  if (UnitFSM* fighter = victim->get<UnitFSM>(); fighter && skillId == Skill::kBlizzard) fighter->Freeze();
}

void ActiveSkill::hit(Object& victim, float numberHeight) {
  const Vec2 spot = victim.position() + Vec2{0, numberHeight};
  victim.get<PlayerParams>()->SetEnemyAttack(damage);
  NumberManager::instance->showOver(victim, NumberKind::Echo, damage, spot);
}

}  // namespace vigil
