/*
 * Turns a fighter's swing into a blow or a shot, and works out how fast it walks.
 * AttackCalculate() picks between the two by rangeUnit, and both draw their damage from
 * playerParams, doubled on a critical. Speed follows one path: a caller changes moveSpeed or the
 * bonuses and must then call SpeedCalculate(), which rebuilds curmoveSpeed from them; freezing and
 * the companion's sheet both work this way.
 */
#include "engine/graphics/rig.h"
#include "game/combat/fighters/bullet_manager.h"
#include "game/combat/fighters/fight_feedback.h"
#include "game/combat/fighters/fighter_colors.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/skills/active_skill.h"
#include "game/combat/skills/aura_manager.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/growth/hero/main_manager.h"

namespace vigil {
namespace {

constexpr float kMonsterShotPush = 170, kAllyShotPush = 300, kSpellPush = 150;
constexpr int kRingSize = 7, kSpiralSize = 70;
constexpr float kBreathShare = 0.2f;
constexpr float kCompanionSpeed = 3.5f, kWingedSpeed = 4.5f, kFrozenSpeed = 0.3f, kThawedSpeed = 2.5f;

// Ten levels buy one whole unit of speed: level 25 gives 2, level 9 nothing.
float speedBonusOf(int level) { return std::trunc(static_cast<float>(level) * 0.1f); }

}  // namespace

// Without the target's stats only an ally's swing still lands: it breathes, shows and sounds, but hurts nobody.
void UnitFSM::AttackCalculate() {
  if (dead || startWait || !Enemy || !attacking) return;
  // Monsters and shooters need the target's stats; an ally in close combat goes on to strike(),
  // which allows for their absence.
  if (!curEnemyParams && (enemy || rangeUnit)) return;
  if (rangeUnit) {
    shoot();
  } else {
    strike();
  }
}

void UnitFSM::strike() {
  PlayerParams* victim = curEnemyParams;
  if (!enemy) {
    if (breath) breathe();
    if (!bubbleEffect) showHitEffect(effectListId, victim ? victim->object() : *Enemy, dragonLady ? kBlack : kWhite);
    if (victim) payHitGold(*victim);
  }
  if (victim) {
    const bool critical = playerParams->rollCritical();
    const int damage = satMul(playerParams->GetRandomAttack(), critical ? 2 : 1);
    if (critical) showCritical(victim->object(), damage);
    victim->SetEnemyAttack(damage);
  }
  SoundManager::instance->PlayerHit();
}

void UnitFSM::shoot() {
  const bool critical = playerParams->rollCritical();
  // Damage and critical are settled at launch, so later changes to the shooter's stats do not
  // alter the values in this shot.
  BulletManager::instance->BulletStart(object(), *Enemy,
                                       {.bulletNum = bulletNum,
                                        .damage = satMul(playerParams->GetRandomAttack(), critical ? 2 : 1),
                                        .enemy = enemy,
                                        .speed = enemy ? kMonsterShotPush : kAllyShotPush,
                                        .arrow = archerUnit,
                                        .critical = critical});
}

// The breath lasts from the hit to the end of the swing.
void UnitFSM::breathe() {
  // A fresh roll, apart from the one for the blow itself: a roll of 50 makes the breath hurt for
  // 10.
  breath->damage = saturate(static_cast<float>(playerParams->GetRandomAttack()) * kBreathShare);
  // Placed on the line to the target, at most attackDistance away and never beyond the target.
  breath->setPosition(moveTowards(position(), Enemy->position(), attackDistance) + Vec2{0, kBodyHeight});
  breath->setActive(true);
}

void UnitFSM::AttEnd() {
  FighterFSM::AttEnd();
  // A fighter that falls in mid-swing may not get here; hideMarkers() puts the breath out in that
  // case.
  if (breath) breath->setActive(false);
}

void UnitFSM::BossBulletStart() {
  BulletManager& launcher = *BulletManager::instance;
  // The upper bound is exclusive, so 50 of 101 draws choose rings and 51 the spiral.
  const bool rings = random().range(0, 101) > 50;
  const Shot shot{
      .bulletNum = bulletNum, .damage = satMul(2, playerParams->GetRandomAttack()), .enemy = true, .speed = kSpellPush};
  if (rings) {
    start(launcher.SpellStart(&object(), shot, kRingSize, kRingSize));
  } else {
    start(launcher.DragonSpellStart(&object(), shot, kSpiralSize, kSpiralSize));
  }
}

float UnitFSM::baseSpeed(float ordinary) const {
  // Winged is tested first, so a winged companion would fly at 4.5, not 3.5.
  return winged ? kWingedSpeed : dragonLady ? kCompanionSpeed : ordinary;
}

void UnitFSM::SpeedCalculate() {
  // An ally with moveSpeed 3 and movePlusSpeed 25 gets 5; an ally aura of 0.3 raises that to 6.5,
  // cut to 6. With no aura the function returns before the cut, so 4.5 stays 4.5.
  curmoveSpeed = enemy ? moveSpeed : moveSpeed + speedBonusOf(movePlusSpeed) + speedBonusOf(moveSkillPlusSpeed);
  if (!auraOnOff) return;
  const AuraManager& aura = *AuraManager::instance;
  const float factor =
      enemy ? 1 - aura.value(AuraManager::kEnemyMoveSpeed) : 1 + aura.value(AuraManager::kAllyMoveSpeed);
  curmoveSpeed *= factor;
  // Cutting a speed below 1 would stop a slow monster for good.
  if (curmoveSpeed >= 1) curmoveSpeed = std::trunc(curmoveSpeed);
}

void UnitFSM::DraReset() {
  DraSpeeds();
  playerParams->InitParams();
}

void UnitFSM::DraSpeeds() {
  const MainManager& sheet = *MainManager::instance;
  // Sheet values 5 for attack and 15 for movement become 150 and 25, and the latter adds 2 to her
  // speed.
  attackAniSpeed = satAdd(satMul(sheet.curattackAniSpeed, 10), 100);
  movePlusSpeed = moveAniSpeed = satAdd(sheet.curmoveSpeed, 10);
  SpeedCalculate();
}

void UnitFSM::Freeze() {
  if (!dead) start(FreezeActing());
}

Routine UnitFSM::FreezeActing() {
  rig->color = tint::freezeColor;
  // Below 1, so an aura's truncation leaves it a crawl and not a standstill.
  moveSpeed = kFrozenSpeed;
  SpeedCalculate();
  co_await seconds(3);
  // Winged fighters and the companion get their own speeds back; others go on at 2.5.
  moveSpeed = baseSpeed(kThawedSpeed);
  SpeedCalculate();
  rig->color = kWhite;
}

}  // namespace vigil
