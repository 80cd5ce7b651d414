// The widgets that show units and gems on the collection's screens.
#pragma once

#include <array>

#include "game/collection/unit_record.h"
#include "scenes/kit/kit.h"

namespace vigil {

class AbilityReceive;

inline constexpr Color kBonusText{255, 251, 105};
inline constexpr float kBagCell = 158;

// Where a template's copy waits until its manager moves it.
Box workbench(Kit& kit);

// A picture in a well, with a rim and a tier letter.
struct Portrait {
  SlotView view;
  Label* letter;
};
Portrait portrait(Box parent, float size, std::string name = "Portrait", Button::Action action = {});

// A capsule that begins with the icon of a stat; its figures follow.
Box statPill(Box parent, std::string_view icon);
// "+ 64". Returns the number.
Label& bonus(Box line, Color color, float size = theme::bodyText);
// Fills a row of a card with a stat and what the next level adds to it.
void cardStat(Box line, std::string_view icon, Label*& value, Label*& gain);
// A round gem socket. `gem` is its picture.
Box socket(Box row, float size, Image*& gem);
// Lines of text from the top left of the room.
Label& textBlock(Box parent, float size = theme::smallText);
// A button that shows a count of its capacity, and offers one more slot.
Box slotCounter(Box parent, std::string name, Button::Action action, Label*& count, Label*& capacity);
// A button that only hides its pop-up.
Choice dismiss(const Panel& panel, std::string text);

// What stands for a tier in a list: a unit's letter and the word, or a gem's picture and the name of its grade.
enum class Wares { Units, Gems };
void tierCaption(Kit& kit, Box line, Wares wares, int tier);

// The top of a detail panel: portrait, name, level, attack and HP. Returns the two stats' capsules.
std::array<Box, 2> detailHead(Box parent, AbilityReceive& panel);
// The pop-up on which a plus level is bought. Returns its screen, which carries an AbilityReceive.
Object* plusPanel(Kit& kit, std::string name, std::string confirmName, Button::Action buy);

}  // namespace vigil
