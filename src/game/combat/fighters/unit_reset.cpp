/*
 * Makes a pooled fighter ready for a new life and runs the slow timers that follow. Reseting()
 * stops old routines, clears state, then sets up one side or the other according to the enemy
 * flag, so role flags must be set before it is called. Markers are attached once and from then on
 * only shown or hidden. The timers started here hold back the first attack, redraw an ally's place
 * beside the hero and send monsters wandering; the next reset or a dismissal stops them.
 */
#include "engine/graphics/animator.h"
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "game/combat/fighters/fighter_colors.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/active_skill.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/start_order.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"

namespace vigil {
namespace {

constexpr float kWalkSpeed = 3;
constexpr float kDefenceMarchSpeed = 1;
constexpr float kAllyChase = 8, kMonsterChase = 7, kDefenceChase = 20;
constexpr int kAllySearchTicks = 20, kMonsterSearchTicks = 50;
constexpr float kMiddleSize = 1.3f, kBossSize = 1.5f;
constexpr Vec2 kBossMarkerRise{0, 0.4f}, kSoulIconRise{0, 0.174f};
// Below where the bar was, on the head, so that it marks that fighter and no other in a crowd.
constexpr Vec2 kKnockedOutMarkRise{0, -0.3f};

void hide(Object* marker) {
  if (marker) marker->setActive(false);
}

}  // namespace

int UnitFSM::startOrder() const { return start_order::kFighters; }

void UnitFSM::onCreate() {
  FighterFSM::onCreate();
  id = playerParams->unitNum;
  // Kept because placement mode changes the radius; HoldThisUnit() and forgetFormerLife() restore
  // it from here.
  radiusAmount = circleCollider2D->radius();
  playerParams->deadEvent = [this] { CallDeadEvent(); };
}

// No spawner resets the companion.
void UnitFSM::onStart() {
  if (dragonLady) Reseting();
}

// Hiding her ended her routines, a knock-out among them.
void UnitFSM::onEnable() {
  // DeadEffect is null until the first reset, so the first showing is left to onStart().
  if (dragonLady && DeadEffect) Reseting();
}

Vec2 UnitFSM::barPlace() const { return playerParams->HpTurnoff->localPosition(); }

void UnitFSM::makeAttachments() {
  DeadEffect = &attach(EffectList::instance->deadEffect->pooledObject);
  holdSign = &attach(DefenceManager::instance->holdSign);
  newguideTouch = &attach(DefenceManager::instance->guideSign, barPlace());
  knockedOutMark = &attach(EffectList::instance->knockedOutMark, barPlace() + kKnockedOutMarkRise);
}

void UnitFSM::forgetFormerLife() {
  playerParams->forgetFormerLife();
  AuraOff();
  leavePost();
  hide(goldObj);
  plusGoldCount = plusGoldSec = goldPlusCount = ranGrade = 0;
  // Whatever the last life did to the reach is undone from the template's value.
  attackDistance = attackDistanceOrg;
  circleCollider2D->setRadius(radiusAmount);
  circleCollider2D->setTrigger(false);
  object().setScale(1);
}

void UnitFSM::Reseting() {
  // DeadEffect stands for all four attachments, which are made together and kept by the pooled
  // body.
  if (!DeadEffect) makeAttachments();
  // Must come before anything is started below, or it would end the new routines as well; it must
  // also precede the clearing of plusGolding, which lets a new coin loop begin.
  stopAllRoutines();
  clearLifeState();
  if (changeSkin) rig->wear(dfEnemy ? *UnitManager::instance->darkSkin : *UnitManager::instance->normalSkin);
  start(ReSearchStartTime());
  playerParams->StartParams();
  if (enemy) {
    resetMonster();
  } else {
    resetAlly();
  }
  AuraOff();
  // Comes after clearLifeState() has zeroed the bonuses. A night monster marches at 1, others walk
  // at 3, but a winged one flies at 4.5 on either side.
  moveSpeed = baseSpeed(enemy && dfEnemy ? kDefenceMarchSpeed : kWalkSpeed);
  SpeedCalculate();
  sortByHeight();
}

void UnitFSM::clearLifeState() {
  dead = playerDeadON = searching = plusGolding = tamed = bombHeart = attacking = false;
  Enemy = nullptr;
  curEnemyParams = nullptr;
  movePlusSpeed = moveAniSpeed = attackAniSpeed = 0;
  moveSkillPlusSpeed = moveSkillAniSpeed = attackSkillAniSpeed = 0;
  hideMarkers();
  circleCollider2D->setEnabled(true);
  currentState = State::Idle;
  ani->speed = 1;
  ani->rebind();
}

void UnitFSM::hideMarkers() {
  for (Object* marker :
       {DeadEffect, knockedOutMark, newbossLogo, newguideTouch, tameIcon, disposableTimeBarTurnOff, godTier.get()}) {
    hide(marker);
  }
  // The mark goes back to its pool, and may be on someone else by now.
  if (buffEff && buffEff->parent() == &object()) hide(buffEff);
  // Death can cut a swing short before AttEnd() puts the breath out.
  if (breath) breath->setActive(false);
  hideTameButtons();
}

void UnitFSM::resetAlly() {
  Enemys = &MonsterManager::instance->enemies;
  chaseDistance = kAllyChase;
  ReSearchDistance = kAllySearchTicks;
  object().tag = dragonLady ? tag::kCompanion : bubbleEffect ? tag::kBubble : tag::kUnit;
  object().setScale(1);
  // The skill unit is tested first because it may be disposable as well, and would otherwise take
  // the soul unit's colour.
  rig->color = skillUnit ? tint::spectralColor : disposable ? tint::disposableColor : kWhite;
  drawFollowOffset();
  start(RePos());
  // What follows is for fighters on a timer: the icon, the bar and the countdown that ends in
  // endSoulUnit().
  if (!disposable) return;
  if (!tameIcon) tameIcon = &attach(MonsterManager::instance->tameIcon, barPlace() + kSoulIconRise);
  tameIcon->setActive(true);
  disposableTimeBarTurnOff->setActive(true);
  start(DisposableTime());
}

void UnitFSM::resetMonster() {
  Enemys = &UnitManager::instance->units;
  chaseDistance = dfEnemy ? kDefenceChase : kMonsterChase;
  ReSearchDistance = kMonsterSearchTicks;
  object().tag = tag::kEnemy;
  // CallDeadEvent() tests this before enemy, so a flag left from a life as a soul unit would send
  // the monster to the bag instead of paying loot.
  disposable = false;
  rig->color = !dfEnemy ? kWhite : DefenceManager::instance->offense01 != 0 ? tint::redColor : tint::dfEnemyColor;
  // Great bosses can't be tamed, as only the other branch rolls for it. One with just M_Boss set
  // is not among them and does roll.
  if (isGreatBoss()) {
    takeBossSize();
  } else {
    rollTaming();
  }
  start(EnemyRePos());
}

bool UnitFSM::isGreatBoss() const {
  return playerParams->Stage_Boss || playerParams->Level_Boss || playerParams->df_Boss;
}

// A Level boss stands at 1.5, the other great bosses at 1.3.
void UnitFSM::takeBossSize() { object().setScale(playerParams->Level_Boss ? kBossSize : kMiddleSize); }

void UnitFSM::showBossRank() {
  takeBossSize();
  if (!newbossLogo) newbossLogo = &attach(MonsterManager::instance->bossLogoOBJ, barPlace() + kBossMarkerRise);
  layBossRing();
  newbossLogo->setActive(true);
  if (playerParams->Level_Boss) BossBulletStart();
}

// A boss may be of the party's own kind, and its head may be out of sight: its marker's ring lies about its feet, in
// the measure of its shadow.
void UnitFSM::layBossRing() {
  Object* ring = newbossLogo->find("Ring");
  if (!ring) return;
  // The ring is a child of the marker, so the marker's own offset is cancelled: a marker at height
  // 1.4 puts its ring at -1.4, back at the fighter's origin.
  ring->setLocalPosition(-newbossLogo->localPosition());
  if (const Object* shadow = object().find("Shadow")) ring->setScale(shadow->scale());
}

// Lasts 1.3 seconds in all, during which AttackCalculate() returns early. Boss markers and the
// companion's sheet wait for the first 0.3, by which time Reseting() has finished its own changes
// to size and speed.
Routine UnitFSM::ReSearchStartTime() {
  startWait = true;
  co_await seconds(0.3f);
  if (isGreatBoss()) showBossRank();
  if (dragonLady) DraReset();
  co_await seconds(1);
  startWait = false;
}

void UnitFSM::drawFollowOffset() {
  // Fliers and the companion keep within 1.5 of the hero on each axis, others within 2.5.
  const float reach = winged || dragonLady ? kCloseFollowReach : kFollowReach;
  RandomPos = random().offset(reach, reach);
}

Routine UnitFSM::RePos() {
  for (;;) {
    co_await seconds(10);
    // A pinned ally keeps its old offset, but the loop runs on and draws again once it is
    // unpinned.
    if (!holdOn) drawFollowOffset();
  }
}

// Now and then a monster breaks off whatever it is doing and wanders.
Routine UnitFSM::EnemyRePos() {
  for (;;) {
    // Whole seconds from 20 to 59, drawn anew for each round, so that monsters spawned together do
    // not all wander at once.
    const float pause = static_cast<float>(random().range(20, 60));
    co_await seconds(pause);
    if (playerParams->Level_Boss && !dfEnemy) BossBulletStart();
    enter(State::NoState);
    // For a monster this is a direction, not a place; it holds for the four seconds until Idle
    // lets it search again.
    RandomPos = random().offset(1, 1);
    co_await seconds(4);
    enter(State::Idle);
  }
}

}  // namespace vigil
