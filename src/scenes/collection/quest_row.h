// The rows of the lists that are made of QuestItems. The list's manager names and binds their buttons.
#pragma once

#include "engine/core/object.h"

namespace vigil {

class Kit;

enum class QuestRow {
  Quest,       // icon, unitDescription, curcount / count, and thisButton with dia and cost
  Mail,        // icon, unitDescription, and thisButton with cost
  Attendance,  // a cell of a grid, all of it thisButton: userName, icon, cost and the three marks
  Ranking,     // rankingCount, userName, userDescript, userScore
  Archive,     // iconButton with icon and gTier, unitDescription, count, thisButton with dia and cost, plusUpButton
};

Template questRowTemplate(Kit& kit, QuestRow kind);

}  // namespace vigil
