/*
 * Builds the number displays of the growth rows: a level tag, and a value with an arrow to the
 * next one. The number labels are made empty and handed to the caller to fill.
 */
#include "scenes/growth/row_parts.h"

#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

Label& numberWithUnit(Box line, const std::string& unit, Color color) {
  const Box pair = line.row(0).width(kFit);
  Label& number = pair.label({}, kRowText).colored(color);
  // The unit is a label of its own, so a new number can be set without writing the unit again.
  if (!unit.empty()) pair.label(unit, kRowText).colored(color);
  return number;
}

}  // namespace

Label& levelTag(Box line) {
  const Box tag = line.row(8).width(kFit).justify(0);
  tag.widget().minSize(120, 0);
  tag.label(texts().label("levelTag"), kRowText).colored(theme::heading);
  return tag.label({}, kRowText).colored(theme::heading);
}

void valueStep(Box line, Label*& now, Label*& next, const std::string& unit) {
  now = &numberWithUnit(line, unit, kWhite);
  line.icon("ui/next", 26);
  next = &numberWithUnit(line, unit, theme::gain);
}

}  // namespace vigil
