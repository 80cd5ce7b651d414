// The confirmation of a paid try at raising a Guardian's tier.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class Button;
class Label;
class UpgradeData;

class UnitGradeUp : public Component {
 public:
  Label* unitGradeText = nullptr;
  Button* gradeUpThisButton = nullptr;

  void offer(UpgradeData& member);
  // One try for each offer.
  void UnitGradeUp01();

 private:
  int persent = 0;
  Handle<UpgradeData> upgradeData;
};

}  // namespace vigil
