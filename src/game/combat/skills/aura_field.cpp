// What the aura does to those who enter and leave it.
#include "engine/graphics/visual.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/combat/fighters/fighter_colors.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/skills/aura_manager.h"
#include "game/core/saturating.h"

namespace vigil {
namespace {

// A tameable monster that comes this near the centre is tamed.
constexpr float kTamingRadius = 1;

void showMark(Object& mark, Color color) {
  mark.setActive(true);
  mark.children().front()->get<SpriteRenderer>()->color = color;
}

void showStats(PlayerParams& stats) {
  stats.HPInspector = stats.maxHp;
  stats.ATTInspector = stats.attackMax;
  stats.showHpShare();
}

void showOnCard(UpgradeData& card, const PlayerParams& stats) {
  const AuraManager& auras = *AuraManager::instance;
  if (auras.value(AuraManager::kAllyHp) != 0) {
    card.auraPlusHP = stats.maxHp;
    card.auraAddHP = satSub(stats.maxHp, stats.maxHpUnaura);
  }
  if (auras.value(AuraManager::kAllyAttack) != 0) {
    card.auraPlusATT = stats.attackMin;
    card.auraAddATT = satSub(stats.attackMin, stats.attackMinUnaura);
  }
  card.AurOnUpdate();
}

}  // namespace

void PlayerFSM::AuraImage() {
  const AuraManager& auras = *AuraManager::instance;
  auras.aura->setScale(AuraManager::kScalePerUnit * auras.radius());
}

void UnitFSM::AuraOnOff() {
  const AuraManager& auras = *AuraManager::instance;
  const float gap = distance(position(), auras.aura->position());
  if (gap >= auras.radius()) return AuraOff();
  AuraOn();
  if (gap < kTamingRadius && enemy && tamed) TamingSameMonster();
}

void UnitFSM::AuraOn() {
  if (std::exchange(auraOnOff, true)) return;
  if (!auraImage) {
    auraImage = &attach(AuraManager::instance->auraImage);
    auraImage->setScale(auraPos);
    auraImageTop = &attach(AuraManager::instance->auraImageTop);
  }
  showMark(*auraImage, enemy ? tint::redHalfColor : tint::goldHalfColor);
  showMark(*auraImageTop, enemy ? tint::redColor : tint::goldColor);
  auraImageTop->setPosition(playerParams->HpTurnoff->position());
  playerParams->AuraValueOn();
  SpeedCalculate();
}

void UnitFSM::AuraOff() {
  if (!std::exchange(auraOnOff, false)) return;
  auraImage->setActive(false);
  auraImageTop->setActive(false);
  playerParams->AuraValueOff();
  SpeedCalculate();
}

// The current hit points are scaled from what they are, so a monster keeps its loss and loses more at each entry.
void PlayerParams::AuraValueOn() {
  auraOnOff = true;
  if (curHpUnaura == 0) return;
  const AuraManager& auras = *AuraManager::instance;
  const float hpFactor = enemy ? 1 - auras.value(AuraManager::kEnemyHp) : 1 + auras.value(AuraManager::kAllyHp);
  const float attackFactor =
      enemy ? 1 - auras.value(AuraManager::kEnemyAttack) : 1 + auras.value(AuraManager::kAllyAttack);
  // The aura weakens, but never takes the last hit point or the last point of attack.
  const auto scaled = [](float factor, int stat) {
    return std::max(saturate(factor * float(stat)), std::min(stat, 1));
  };
  curHp = scaled(hpFactor, curHp);
  maxHp = scaled(hpFactor, maxHpUnaura);
  attackMin = scaled(attackFactor, attackMinUnaura);
  attackMax = scaled(attackFactor, attackMaxUnaura);
  if (!enemy && thisUpgrade) showOnCard(*thisUpgrade, *this);
  showStats(*this);
}

// An ally gives back the share that it was given, so that going in and out again gains nothing; a monster keeps its
// loss.
void PlayerParams::AuraValueOff() {
  auraOnOff = false;
  if (curHp <= 0) return;
  if (!enemy && maxHp > 0) {
    curHp = std::clamp(int(int64_t{curHp} * maxHpUnaura / maxHp), std::min(1, maxHpUnaura), maxHpUnaura);
  }
  maxHp = maxHpUnaura;
  attackMin = attackMinUnaura;
  attackMax = attackMaxUnaura;
  if (!enemy && thisUpgrade) thisUpgrade->AurOffUpdate();
  showStats(*this);
}

}  // namespace vigil
