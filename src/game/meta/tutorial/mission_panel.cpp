/*
 * Opens and closes a mission's tracker and sets its marks from two facts: whether it is open and
 * whether the mission is complete.
 */
#include "game/meta/tutorial/mission_panel.h"

#include "engine/widgets/button.h"
#include "game/meta/tutorial/widget_motion.h"

namespace vigil {

void MissionPanel::setOpen(bool open) {
  miniMissonOn = open;
  // Only opening switches the object on; closing leaves it active while the clip plays.
  if (open) miniMissonAniScreen->setActive(true);
  miniMissonAniScreen->play(open ? kOpenClip : kCloseClip);
}

void MissionPanel::showState(bool complete) const {
  miniMissonLight->setActive(!miniMissonOn);
  exclamationMark->setActive(!complete && miniMissonOn);
  exclamationMarkHide->setActive(!complete && !miniMissonOn);
  completeMark->setActive(complete);
  if (complete) completeMark->play(kCompleteClip);
  rewardButton->interactable = complete;
  skipButton->setActive(!complete);
}

}  // namespace vigil
