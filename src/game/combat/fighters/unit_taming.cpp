#include "game/combat/fighters/bullet_manager.h"
#include "game/combat/fighters/fight_feedback.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/tame_recv.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/summon_manager.h"
#include "game/core/pools/effect_list.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"

namespace vigil {
namespace {

// Of a hundred fresh monsters, so many carry a bomb heart, and so many a heart of either kind.
constexpr int kBombHearts = 11, kHearts = 23;
constexpr Shot kHeartShot{.bulletNum = BulletManager::kHeartBullet, .speed = 150};
constexpr int kHeartsInRing = 5;
constexpr float kKinReach = 3;

bool bossYields(const PlayerParams& boss, Random& dice) {
  if (boss.Stage_Boss) return dice.range(0, 100) < 10;
  if (boss.Level_Boss) return dice.range(0, 500) == 0;
  return dice.range(0, 100) < 8;
}

}  // namespace

void TameRecv::TamingThisMonster() { MonsterManager::instance->TamingThisMonster(*unitFSM); }

void UnitFSM::rollTaming() {
  const int draw = random().range(0, 100);
  bombHeart = draw < kBombHearts;
  if (draw < kHearts) offerTaming();
}

void UnitFSM::offerTaming() {
  tamed = true;
  Object*& heart = bombHeart ? tameIconButton01 : tameIconButton;
  if (!heart) {
    const MonsterManager& monsters = *MonsterManager::instance;
    heart = &attach(bombHeart ? monsters.tameIconButton01 : monsters.tameIconButton, barPlace());
    heart->get<TameRecv>()->unitFSM = this;
  }
  heart->setActive(true);
}

void UnitFSM::hideTameButtons() {
  tamed = false;
  for (Object* heart : {tameIconButton, tameIconButton01}) {
    if (heart) heart->setActive(false);
  }
}

void UnitFSM::TamingAble() {
  if (dead) return;
  if (isGreatBoss() && !bossYields(*playerParams, random())) {
    hideTameButtons();
    tellCostInfo(costInfo::kBossTamingFailed);
    return;
  }
  offerTaming();
  if (playerParams->Level_Boss) tellInfo(info::kBossTamed);
}

void UnitFSM::TamingSameMonster() {
  if (searching || dead) return;
  DefenceManager& defence = *DefenceManager::instance;
  dismiss();
  showHearts();
  if (random().range(0, 10) <= defence.tamingSummonPercent && dfEnemy) {
    defence.EnemySummon();
    defence.EnemySummon();
  }
  SummonManager::instance->GetSummonMana(id, position());
  TutorialManager::instance->MissonCountAddUpdate(missionEvent::kMonsterTamed);
  if (!defence.dfOnOff) MonsterManager::instance->MonsterSpon(id, 1);
  const int gold = saturate(static_cast<float>(satAdd(defence.dfLevel, 1)) * 0.5f);
  payGold(withAuraGold(gold), above(object(), kGoldHeight));
  removeFighter(MonsterManager::instance->enemies, object());
}

void UnitFSM::showHearts() {
  showEffect(*EffectList::instance->heartEff, playerParams->HpTurnoff->position());
  if (!bombHeart) return SoundManager::instance->HeartSound();
  start(BulletManager::instance->SpellStart(playerParams->HpTurnoff, kHeartShot, kHeartsInRing, 1));
  SoundManager::instance->HeartBoomSound();
}

// Tames the nearest of its own kind among those it could attack.
void UnitFSM::ResearchE() {
  searching = true;
  UnitFSM* nearest = nullptr;
  float best = kFarthestTarget;
  eachFighter<UnitFSM>(*Enemys, [&](UnitFSM& other) {
    const float gap = distance(position(), other.position());
    if (other.id != id || gap > best) return;
    best = gap;
    nearest = &other;
  });
  if (nearest && nearest->enemy && best < kKinReach) nearest->TamingSameMonster();
  start(ResearchECo());
}

Routine UnitFSM::ResearchECo() {
  co_await seconds(1);
  searching = false;
}

}  // namespace vigil
