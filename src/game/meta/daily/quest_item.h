// One row of the quest, attendance, mail, ranking or Archive list. A row has only the widgets that its list uses.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class Button;
class Image;
class Label;

class QuestItem : public Component {
 public:
  Image* icon = nullptr;             // quest, attendance, mail, Archive
  Label* unitDescription = nullptr;  // quest, mail, Archive: the row's text
  Button* thisButton = nullptr;      // the claim; in the attendance list the whole day
  Image* dia = nullptr;              // on the claim button: what it pays
  Label* cost = nullptr;             // how much

  Label* count = nullptr;     // quest: the goal; Archive: the day
  Label* curcount = nullptr;  // quest: the progress

  Label* rankingCount = nullptr;
  Label* userName = nullptr;  // attendance: the day
  Label* userDescript = nullptr;
  Label* userScore = nullptr;

  // Attendance: claimed, still to come, today.
  Object* checkOnOff = nullptr;
  Object* checkLimitOnOff = nullptr;
  Object* dayOnOff = nullptr;

  // Archive.
  Object* gTier = nullptr;
  Button* plusUpButton = nullptr;
  Button* iconButton = nullptr;
};

}  // namespace vigil
