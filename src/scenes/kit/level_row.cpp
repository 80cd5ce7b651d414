/*
 * Builds the level tag and the "now > next" pair for rows, handing back empty labels for the
 * caller to fill.
 */
#include "scenes/kit/level_row.h"

#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

// A row at its last level has no next value, which the rules write as 0.
class NextValue : public Widget {
 public:
  // Must be set before the first paint, which reads it unchecked.
  const Label* number = nullptr;

 protected:
  void paint(Painter&, const Transform&, float) override {
    // Looked at in every paint, so a changed text needs no notice: at "0" the arrow, number and
    // unit turn invisible but keep their room.
    eachChild([this](Widget& part) { part.opacity = number->text() == "0" ? 0 : 1; });
  }
};

Label& numberWithUnit(Box line, const std::string& unit, Color color) {
  const Box pair = line.row(0).width(kFit);
  Label& number = pair.label({}, kRowText).colored(color);
  // The unit has its own label, so the number's text stays bare and can be compared with "0".
  if (!unit.empty()) pair.label(unit, kRowText).colored(color);
  return number;
}

}  // namespace

Label& levelTag(Box line) {
  const Box tag = line.row(8).width(kFit).justify(0);
  tag.widget().minSize(120, 0).padding(0, 0, 12, 0);
  tag.label(texts().label("levelTag"), kRowText).colored(theme::heading);
  return tag.label({}, kRowText).colored(theme::heading);
}

void valueStep(Box line, Label*& now, Label*& next, const std::string& unit) {
  now = &numberWithUnit(line, unit, kWhite);
  NextValue& step = line.widget().add<NextValue>("Next");
  Box(step).asRow(12).icon("ui/next", 26);
  step.number = next = &numberWithUnit(step, unit, theme::gain);
}

}  // namespace vigil
