/*
 * Shows the bubble with the given line and starts a timer that hides it.
 */
#include "game/texts/text_receive.h"

#include "engine/widgets/label.h"

namespace vigil {

void TextReceive::DialogText(std::string_view text) {
  constexpr float kLineSeconds = 2;
  setActive(true);
  dialogueText->setText(text);
  after(kLineSeconds, [this] { setActive(false); });
}

}  // namespace vigil
