/*
 * Writes draw orders from an object's height: at a few set moments, every tick or after every
 * frame. SortingOrder reads each picture's own order once at the start and works from that copy,
 * since sorting overwrites the picture's value and repeated sorts would otherwise add up.
 */
#include "game/core/presentation/sorting_order.h"

#include "engine/core/object.h"
#include "engine/graphics/visual.h"

namespace vigil {
namespace {

constexpr int kRaise = 100;

}  // namespace

void SortingOrder::onStart() {
  spr_ = object().get<Visual>();
  if (spr_) sortingOrg_ = spr_->sortingOrder;
  if (spr01) sortingOrg01_ = spr01->sortingOrder;
  sort(kRaise);
}

Routine SortingOrder::Recheck() {
  static constexpr float kWaits[] = {0.1f, 0.5f, 1};
  for (const float wait : kWaits) {
    co_await seconds(wait);
    sort(kRaise);
  }
}

Routine SortingOrder::FixedUpdateCo() {
  for (;;) {
    co_await nextTick();
    sortBoth(0);
  }
}

Routine SortingOrder::SortingOrderREChild() {
  co_await seconds(0.1f);
  sortBoth(kRaise);
  co_await seconds(0.4f);
  sortBoth(kRaise);
}

Routine SortingOrder::SortingOrderRE() {
  co_await seconds(0.1f);
  sort(0);
  co_await seconds(0.4f);
  sort(0);
}

void SortingOrder::sort(int raise) {
  // With an own order of 5, a raise of 100 and a height of 1.5, the result is 105 - 1500 = -1395.
  if (spr_) spr_->sortingOrder = orderAtHeight(sortingOrg_ + raise, position().y);
}

void SortingOrder::sortBoth(int raise) {
  sort(raise);
  if (spr01) spr01->sortingOrder = orderAtHeight(sortingOrg01_ + raise, position().y);
}

void SoloSortingOrder::onStart() { spr_ = object().get<Visual>(); }

void SoloSortingOrder::afterFrame() {
  // The parent's height decides, so a picture shifted within its parent keeps the parent's place
  // in the order.
  const Object& anchor = object().parent() ? *object().parent() : object();
  spr_->sortingOrder = orderAtHeight(0, anchor.position().y);
}

}  // namespace vigil
