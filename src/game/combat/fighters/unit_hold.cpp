/*
 * Pins allies to posts on the map and keeps them there. HoldThisUnit() applies placement mode;
 * while it lasts, a trigger touch between a dropped ally and a post saves the spot and pins it.
 * LoadHold() pins again from that saved spot, and leavePost() frees the post and forgets it.
 */
#include "engine/physics/collider.h"
#include "game/combat/fighters/hold_pos.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/core/wallet/info_line.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

constexpr float kPlacementRadius = 0.5f;
constexpr Vec2 kPushedAside{0, -0.4f};

}  // namespace

void HoldPos::onTriggerEnter(Collider& other) { unitFSM = other.object().get<UnitFSM>(); }

void UnitFSM::HoldThisUnit() {
  if (currentState == State::Dead) return;
  const bool placing = DefenceManager::instance->holdPosOnOff;
  // Outside placement the radius recorded in onCreate() returns.
  circleCollider2D->setRadius(placing ? kPlacementRadius : radiusAmount);
  newguideTouch->setActive(placing && !holdOn);
  if (placing) return enter(State::Idle);
  holding = false;
  // One that was dropped beside a post would otherwise walk through walls.
  circleCollider2D->setTrigger(false);
}

void UnitFSM::onTriggerEnter(Collider& other) {
  if (!DefenceManager::instance->holdPosOnOff || disposable) return;
  // The pinned ally handles the newcomer, moving it 0.4 below itself.
  if (holdOn && other.object().tag == tag::kUnit) {
    tellInfo(info::kSpotTaken);
    holdSign->setActive(false);
    other.setPosition(position() + kPushedAside);
    circleCollider2D->pinned = false;
  } else if (holding && other.object().tag == tag::kHoldPost) {
    newguideTouch->setActive(false);
    saveHold = true;
    savePos = other.position();
    saveColl = &other;
    pinAtSavedPost();
  }
}

void UnitFSM::pinAtSavedPost() {
  holdOn = true;
  holding = false;
  holdSign->setActive(true);
  setPosition(savePos);
  circleCollider2D->setTrigger(false);
  circleCollider2D->pinned = true;
  holdPoscoll = saveColl;
  // The post may be gone by now; the ally is still pinned at the saved position.
  if (!holdPoscoll) return;
  // An occupied post stops taking touches, so no second ally can be pinned to it.
  holdPoscoll->setEnabled(false);
  holdPoscoll->object().get<HoldPos>()->unitFSM = this;
}

void UnitFSM::leavePost() {
  if (holdOn && holdPoscoll) {
    // Posts answer touches only during placement, so one freed at another time stays disabled.
    holdPoscoll->setEnabled(DefenceManager::instance->holdPosOnOff);
    holdPoscoll->object().get<HoldPos>()->unitFSM = nullptr;
  }
  holdOn = holding = saveHold = false;
  holdPoscoll = saveColl = nullptr;
  circleCollider2D->pinned = false;
  // Runs from forgetFormerLife() too, which can come before the first reset has made the sign.
  if (holdSign) holdSign->setActive(false);
}

void UnitFSM::LoadHold() {
  if (!saveHold) return;
  pinAtSavedPost();
  start(ReLoadHoldPostion());
}

// The arrival at home goes on moving the party about for a moment.
Routine UnitFSM::ReLoadHoldPostion() {
  // Four turns of half a second cover two seconds. The conditions are read anew each turn, since
  // the player may leave home or begin placement meanwhile.
  for (int turn = 0; turn < 4; ++turn) {
    co_await seconds(0.5f);
    const DefenceManager& defence = *DefenceManager::instance;
    if (StageManager::instance->curStageId == kHomeMap && !defence.dfOnOff && !defence.holdPosOnOff)
      setPosition(savePos);
  }
}

}  // namespace vigil
