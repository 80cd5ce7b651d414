// A speech bubble that shows one line for two seconds. It sits on the object that is shown and hidden.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace vigil {

class Label;

class TextReceive : public Component {
 public:
  // For those who run the bubble themselves.
  Object* dialogue = nullptr;
  Label* dialogueText = nullptr;

  // A line said while another shows takes its place for the time that is left.
  void DialogText(std::string_view text);
};

}  // namespace vigil
