/*
 * A run starts in MovePig, which makes the pig touchable again and restarts the DisappearTime
 * routine. That routine only picks the targets; fixedStep does the walking towards
 * PlayerRandomPos, and TouchPig pays gold along the way. Animation events hand control back:
 * TouchEnd returns the pig to its idle clip, and HamjelDead also switches it off.
 */
#include "game/stages/field/event_hamjel.h"

#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "game/core/pools/number_manager.h"
#include "game/core/presentation/sorting_order.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

constexpr std::string_view kIdleClip = "Ev_HamjelAni01_01";
constexpr std::string_view kHitClip = "Ev_HamjelAni01_02";
constexpr std::string_view kFleeClip = "Ev_HamjelAni01_03";
constexpr float kSpeed = 3;
constexpr float kReach = 2.5f;
constexpr int kLegs = 4;
constexpr float kLegTime = 5;
constexpr float kHitPause = 0.2f;

}  // namespace

void EventHamjel::onCreate() {
  rig_ = object().get<Rig>();
  coll_ = object().get<Collider>();
}

Vec2 EventHamjel::spotNearHero() { return battlefield::hero().position() + random().offset(kReach, kReach); }

void EventHamjel::MovePig() {
  coll_->setEnabled(true);
  touching = touchDelay = false;
  setPosition(spotNearHero());
  // An earlier run still under way would otherwise make the pig flee before its new 20 s are over.
  stop(run_);
  run_ = start(DisappearTime());
}

Routine EventHamjel::DisappearTime() {
  for (int leg = 0; leg < kLegs; ++leg) {
    PlayerRandomPos = spotNearHero();
    co_await seconds(kLegTime);
  }
  // From here on TouchPig returns early, so no touch can replace the flee clip with the hit clip.
  touching = true;
  coll_->setEnabled(false);
  rig_->animator().play(kFleeClip);
}

void EventHamjel::fixedStep() {
  rig_->flipX = PlayerRandomPos.x >= position().x;
  // At 3 units a second, a leg of 5 s covers up to 15 units; a nearer target is reached early and
  // the pig waits there.
  setPosition(moveTowards(position(), PlayerRandomPos, kSpeed * kTick));
  rig_->sortingOrder = orderAtHeight(0, position().y);
}

void EventHamjel::TouchPig() {
  if (touching || touchDelay) return;
  SoundManager::instance->PlayerHit();
  rig_->animator().restart(kHitClip);
  // Grade 2 on stage 15 gives 30 for each touch; a product too large for an int saturates instead
  // of overflowing.
  const int gold = satMul(StageManager::instance->curstageGrade, StageManager::instance->curStageId);
  CostManager::instance->AddToGold(gold);
  NumberManager::instance->showGold(gold, position() + Vec2{0, 3} + random().offset(0.5f, 0.7f));
  touchDelay = true;
  after(kHitPause, [this] { touchDelay = false; });
}

void EventHamjel::onAnimationEvent(std::string_view name) {
  if (name == "TouchEnd") TouchEnd();
  if (name == "HamjelDead") HamjelDead();
}

void EventHamjel::TouchEnd() { rig_->animator().play(kIdleClip); }

void EventHamjel::HamjelDead() {
  TouchEnd();
  setActive(false);
}

}  // namespace vigil
