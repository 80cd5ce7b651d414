// The screens of the shops, the daily rewards and the guidance, one builder to a file.
#pragma once

#include "scenes/kit/kit.h"

namespace vigil {

class WidgetMotion;

void buildMonsterStore(Kit& kit);
void buildCardButtons(Kit& kit);
void buildShopTab(Kit& kit);
void buildShopPopups(Kit& kit);
void buildVideoCard(Kit& kit);
void buildQuestScreens(Kit& kit);
void buildAttendance(Kit& kit);
void buildMailBox(Kit& kit);
void buildStory(Kit& kit);
void buildMissionLog(Kit& kit);
void buildMissions(Kit& kit);
void buildGuidePointer(Kit& kit);

// Plays a clip of assets/art/motions/guide.json on a widget, each time it is shown.
WidgetMotion& animate(Box box, std::string_view clip);

// A click that calls an operation of a manager.
template <class Manager>
Button::Action calls(void (Manager::*operation)()) {
  return [operation] { (Manager::instance->*operation)(); };
}

}  // namespace vigil
