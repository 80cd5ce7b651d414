// Draw order by height: the field is seen at a slant, so what stands lower is drawn over what stands higher.
#pragma once

#include "engine/core/component.h"
#include "game/core/saturating.h"

namespace vigil {

class Visual;

// The order of something whose own order is `base` and that stands at height `y`.
constexpr int orderAtHeight(int base, float y) { return satSub(base, saturate(y * 1000)); }

// Sorts the picture on its own object, on top of the order that the picture was made with. What stands still is
// sorted a few times after it is placed and then left alone.
class SortingOrder : public Component {
 public:
  // An optional second picture, sorted along with the first.
  Visual* spr01 = nullptr;

  // For something just placed: sorts it 100 up, after 0.1 s, 0.6 s and 1.6 s.
  void ResetRecheck() { start(Recheck()); }
  Routine Recheck();
  // For something that flies: sorts both pictures every tick.
  void FixedUpdateRe() { start(FixedUpdateCo()); }
  Routine FixedUpdateCo();
  // Sorts both pictures 100 up, after 0.1 s and 0.5 s.
  void SortingOrderResetChild() { start(SortingOrderREChild()); }
  Routine SortingOrderREChild();
  // Sorts it after 0.1 s and 0.5 s.
  void SortingOrderReset() { start(SortingOrderRE()); }
  Routine SortingOrderRE();

  void onStart() override;

 private:
  void sort(int raise);
  void sortBoth(int raise);

  Visual* spr_ = nullptr;
  int sortingOrg_ = 0;
  int sortingOrg01_ = 0;
};

// Keeps the picture on its own object sorted by the height of its parent, or by its own when it has none.
class SoloSortingOrder : public Component {
 public:
  void onStart() override;
  void afterFrame() override;

 private:
  Visual* spr_ = nullptr;
};

}  // namespace vigil
