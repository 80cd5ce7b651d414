/*
 * Carries hits, healing and the bars that show them. An attacker's GetRandomAttack() gives the
 * strength of the blow, the victim's SetEnemyAttack() adjusts it by kind and subtracts it, and
 * UpdateAfterReceiveAttack() redraws the bar and reports a death. Beside the hits runs one routine
 * per fighter, started by StartParams(), which heals allies or drains monsters under the aura.
 * They all work on curHp, and the bar follows through showHpShare().
 */
#include "engine/widgets/image.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/combat/fighters/fight_feedback.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/skills/aura_manager.h"
#include "game/combat/skills/dragon_skills.h"
#include "game/combat/skills/skill_create.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/number_manager.h"
#include "game/core/saturating.h"
#include "game/growth/equipment/item_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int kDrainChance = 30;
constexpr float kRecoverySeconds = 5;
constexpr Color kDrainColor{98, 255, 177, 255};

// A chance of zero never succeeds and draws no number.
bool happens(Random& dice, int percent) { return percent != 0 && dice.range(0, 100) < percent; }

}  // namespace

int PlayerParams::GetRandomAttack() {
  // The drain is paid when the strength is asked for, before the victim can dodge, so call this
  // once per blow. The strength is attackMax; attackMin plays no part.
  curHp = satAdd(curHp, drainedHp());
  return attackMax;
}

int PlayerParams::drainedHp() {
  // The hero drains by his ring and a Guardian by its card's gems; for others the percentage is 0.
  const int percent = player ? ItemManager::instance->ringDrain : unit && thisUpgrade ? thisUpgrade->jewelDrain : 0;
  if (percent == 0 || !happens(random(), kDrainChance)) return 0;
  // Five percent of an attack of 400 heals about 20.
  const int amount = saturate(static_cast<float>(percent) * 0.01f * static_cast<float>(attackMax));
  showEffect(*EffectList::instance->drainEffect, above(object(), kBodyHeight));
  showWords(object(), "+ " + std::to_string(amount), kDrainColor);
  return amount;
}

bool PlayerParams::rollCritical() { return unit && thisUpgrade && happens(random(), thisUpgrade->jewelCritical); }

int PlayerParams::SetEnemyAttack(int enemyAttackPower) {
  // Companion, soul units, crystals and nests match none of the three tests and take the blow
  // unchanged, with no number shown.
  const int damage = enemy    ? damageToMonster(enemyAttackPower)
                     : player ? damageToHero(enemyAttackPower)
                     : unit   ? damageToGuardian(enemyAttackPower)
                              : enemyAttackPower;
  curHp = satSub(curHp, damage);
  UpdateAfterReceiveAttack();
  return damage;
}

int PlayerParams::damageToMonster(int damage) {
  const SkillCreate& skills = *SkillCreate::instance;
  // The skills' bonus is a flat addition: a blow of 100 with curBossDem 30 takes 130. A df_Boss
  // gets curMonDem, like an ordinary monster.
  const int total = satAdd(damage, M_Boss || Stage_Boss || Level_Boss ? skills.curBossDem : skills.curMonDem);
  showAbove(object(), NumberKind::Damage, total);
  return total;
}

int PlayerParams::damageToHero(int damage) {
  return DragonSkills::instance->invincible || happens(random(), ItemManager::instance->ringAVD) ? 0 : damage;
}

int PlayerParams::damageToGuardian(int damage) {
  if (thisUpgrade && happens(random(), thisUpgrade->jewelAVD)) {
    showWords(object(), texts().textInfo[info::kDodge], kWhite);
    return 0;
  }
  showAbove(object(), NumberKind::Hurt, damage);
  return damage;
}

void PlayerParams::UpdateAfterReceiveAttack() {
  // Clamped before the bar and the inspector value are set, so an overkill shows as zero.
  curHp = std::max(curHp, 0);
  HPInspector = curHp;
  refreshBar();
  if (curHp > 0) return;
  // Set before the event, so that a listener already finds the fighter dead.
  isDead = true;
  if (deadEvent) deadEvent();
}

void PlayerParams::StartParams() {
  // Without this, a second call would leave two routines healing or draining at once.
  stop(recoveryRoutine_);
  recoveryRoutine_ = start(enemy ? SetEnemyUnRecovery() : SetPlayerRecovery());
}

Routine PlayerParams::SetPlayerRecovery() {
  for (;;) {
    const float haste = auraOnOff ? AuraManager::instance->value(AuraManager::kAllyRecovery) : 0;
    // The aura shortens the pause, not the amount: a value of 0.2 makes it 4 seconds. It is read
    // anew each round, so a change counts from the next one.
    const float pause = (1 - haste) * kRecoverySeconds;
    co_await seconds(pause);
    // His input may change without InitParams(), so it is copied before each healing.
    if (player) HPRe = HPReReceive;
    HPUp(satMul(HPRe, StageManager::instance->hpHomeRe));
  }
}

// The aura's drain never kills.
Routine PlayerParams::SetEnemyUnRecovery() {
  for (;;) {
    co_await seconds(kRecoverySeconds);
    if (!auraOnOff) continue;
    // A share of what is left, not of the maximum: 0.1 of 200 takes 20, the next round 18.
    const int loss = saturate(AuraManager::instance->value(AuraManager::kDamage) * static_cast<float>(curHp));
    if (loss >= curHp) continue;
    curHp -= loss;
    showAbove(object(), NumberKind::Dot, loss);
  }
}

void PlayerParams::HPUp(int AddHp) {
  curHp = std::min(maxHp, satAdd(curHp, AddHp));
  if (curHp == maxHp) hideFullBar();
  showHpShare();
}

void PlayerParams::HPFullRecovery() {
  curHp = maxHp;
  showHpShare();
}

void PlayerParams::SetPlayerFullRecovery() {
  curHp = maxHp;
  // Taking the path of a hit brings the bar and HPInspector up to date; isDead is left as it was.
  UpdateAfterReceiveAttack();
}

void PlayerParams::MPUp(float curMp, float maxMp) {
  // A maximum of zero is replaced by 1 to avoid dividing by zero.
  mpBar->fillAmount = std::clamp(curMp / (maxMp == 0 ? 1 : maxMp), 0.f, 1.f);
}

void PlayerParams::InitHpBarSize() {
  hpBar->fillAmount = 1;
  hideFullBar();
}

void PlayerParams::showHpShare() {
  // The clamp matters after a drain, which can lift curHp above maxHp. With no maximum the bar
  // stays as it is.
  if (maxHp != 0) hpBar->fillAmount = std::clamp(static_cast<float>(curHp) / static_cast<float>(maxHp), 0.f, 1.f);
}

// Monsters and the hero always show theirs.
void PlayerParams::hideFullBar() {
  if (!enemy && !player) HpTurnoff->setActive(false);
}

void PlayerParams::refreshBar() {
  if (curHp >= maxHp) {
    // A hurt fighter's bar is shown, a full one's hidden; at zero its visibility is left alone.
    hideFullBar();
  } else if (curHp > 0) {
    HpTurnoff->setActive(true);
  }
  showHpShare();
}

}  // namespace vigil
