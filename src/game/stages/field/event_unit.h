// An event chest or a heal potion, waiting on the field to be tapped.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace vigil {

struct Sprite;

class EventUnit : public Component {
 public:
  // The chest.
  int eventUnitNum = 1;  // the rewarded video that doubles its diamonds
  bool alreadyOpen = false;

  void ResetalreadyOpen() { alreadyOpen = false; }
  void OpenUI();
  void ChestClose();
  static void CloseUI();
  void onAnimationEvent(std::string_view name) override;

  // The potion.
  std::vector<const Sprite*> potionImgs;  // weakest first
  int ran = 0;                            // which of them this one is

  void PotionReset();
  void PotionOpen();
  void PotionClose() { setActive(false); }

 private:
  bool dropItem(int draw);
  Routine PotionCloseDeley();
};

}  // namespace vigil
