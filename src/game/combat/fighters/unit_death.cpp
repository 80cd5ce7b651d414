#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "engine/widgets/image.h"
#include "game/collection/bag/inventory.h"
#include "game/combat/fighters/fight_feedback.h"
#include "game/combat/fighters/fighter_colors.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/aura_manager.h"
#include "game/core/pools/effect_list.h"
#include "game/core/saturating.h"
#include "game/core/wallet/info_line.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/daily/quest_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

// The loot draw runs from 0 to 99; above the gold it leaves a grave.
constexpr int kLastPotionDraw = 2, kLastGoldDraw = 70;
constexpr int kDefenceBossGold = 3;
constexpr float kKillGoldHeight = 2;
constexpr float kKnockOutSeconds = 20;

int killValue() {
  if (DefenceManager::instance->dfOnOff) return DefenceManager::instance->dfLevel;
  return satAdd(StageManager::instance->curStageId, satMul(10, StageManager::instance->curstageGrade));
}

int killGold() {
  const BossLevelManager& bossLevel = *BossLevelManager::instance;
  return bossLevel.levelUpLock ? satAdd(bossLevel.curStageId, satMul(25, bossLevel.stageGrade)) : killValue();
}

}  // namespace

void UnitFSM::CallDeadEvent() {
  playerParams->isDead = true;
  curEnemyParams = nullptr;
  if (std::exchange(dead, true)) return;
  if (disposable) {
    endSoulUnit();
  } else if (enemy) {
    dieAsMonster();
  } else {
    start(PlayerDead());
  }
}

void UnitFSM::dismiss() {
  stopAllRoutines();
  dead = true;
  Enemy = nullptr;
  circleCollider2D->setEnabled(false);
  playerParams->HpTurnoff->setActive(false);
  hideMarkers();
  enter(State::Dead);
}

void UnitFSM::dieAsMonster() {
  const unsigned life = playerParams->life();
  if (!DefenceManager::instance->dfOnOff) MonsterManager::instance->MonsterSpon(id, 1);
  MainManager::instance->PlayerLevelExpUp(dropLoot());
  enemy = playerParams->enemy = false;
  TutorialManager::instance->MissonCheck(id - 1);
  showEffect(*EffectList::instance->enemyDeadEff, above(object(), kBodyHeight));
  dismiss();
  const bool countsForTheNight = dfEnemy;
  followUpKill();
  QuestManager::instance->EnemyDeadCount();
  if (countsForTheNight) DefenceManager::instance->AllEnemyDie();
  // A kill that ends a stage clears the field, and this very copy may already stand on the next one.
  if (life == playerParams->life() || dead) removeFighter(MonsterManager::instance->enemies, object());
}

// Returns the experience that the kill is worth.
int UnitFSM::dropLoot() {
  const int draw = random().range(0, 100);
  if (StageManager::instance->fairyTownOn || draw > kLastGoldDraw) {
    UnitManager::instance->GraveGenerate(position(), id);
    return killValue();
  }
  const int gold = satMul(withAuraGold(killGold()), playerParams->df_Boss ? kDefenceBossGold : 1);
  if (draw <= kLastPotionDraw) MonsterManager::instance->EventDFPotionSpon(position());
  payGold(gold, above(object(), kKillGoldHeight));
  return gold;
}

int UnitFSM::withAuraGold(int gold) const {
  return auraOnOff ? saturate((1 + AuraManager::instance->value(AuraManager::kGold)) * static_cast<float>(gold)) : gold;
}

void UnitFSM::followUpKill() {
  if (playerParams->M_Boss) return;
  if (playerParams->Stage_Boss) {
    QuestManager::instance->StageCount();
    MonsterManager::instance->stageBossSummoning = false;
    StageManager::instance->secondBossSummon = true;
    playerParams->Stage_Boss = false;
  } else if (playerParams->Level_Boss) {
    if (!dfEnemy) BossLevelManager::instance->RewardScreen();
  } else if (!playerParams->df_Boss) {
    // The wait belongs to this body and ends when it is hidden. The kind has been replaced already; were every kill
    // to bring a second monster, the crowd would grow until auto-play could no longer get to the boss.
    start(MonsterManager::instance->LateBossLevelMonsterSpon(id));
  }
}

// A unit of the summon skill took no soul slot and has no place in the bag.
void UnitFSM::endSoulUnit() {
  if (!std::exchange(skillUnit, false)) {
    --MainManager::instance->soulSummonSlots;
    Inventory::instance->AddItem(id, true, false, 0, 0, false);
  }
  leaveParty();
}

void UnitFSM::UnitOut() {
  Inventory::instance->AddItem(id, true, false, playerParams->grade, 0, true);
  tellInfo(info::kGuardianReturnedToBag);
  leavePost();
  if (goldObj) goldObj->setActive(false);
  leaveParty();
}

void UnitFSM::leaveParty() {
  showEffect(*EffectList::instance->summonEffect, above(object(), kBodyHeight), tint::halfColor);
  playerParams->isDead = true;
  removeFighter(UnitManager::instance->units, object());
  dismiss();
}

// A Guardian or the companion is not lost when it falls, only knocked out for a while.
Routine UnitFSM::PlayerDead() {
  setKnockedOut(true);
  playerParams->HpTurnoff->setActive(false);
  if (!dragonLady) removeFighter(UnitManager::instance->units, object());
  co_await seconds(kKnockOutSeconds);
  playerParams->SetPlayerFullRecovery();
  if (!dragonLady) UnitManager::instance->units.emplace_back(&object());
  setKnockedOut(false);
}

void UnitFSM::setKnockedOut(bool down) {
  dead = playerDeadON = down;
  circleCollider2D->setEnabled(!down);
  DeadEffect->setActive(down);
  if (knockedOutMark) knockedOutMark->setActive(down);
  rig->color = down ? tint::deadColor : kWhite;
  standDown();
}

Routine UnitFSM::DisposableTime() {
  const int lifetime = std::max(MainManager::instance->soulSummonTimeReceive, 1);
  disposableTimeBar->fillAmount = 0;
  for (int lived = 0; lived < lifetime;) {
    co_await seconds(1);
    disposableTimeBar->fillAmount = static_cast<float>(++lived) / static_cast<float>(lifetime);
  }
  endSoulUnit();
}

void UnitFSM::BubbleDead() {
  dead = true;
  setActive(false);
}

void UnitFSM::onAnimationEvent(std::string_view name) {
  if (name == "BubbleDead") BubbleDead();
}

void UnitFSM::AddToWorldAgain() {
  setPosition(originPos);
  circleCollider2D->setEnabled(true);
}

}  // namespace vigil
