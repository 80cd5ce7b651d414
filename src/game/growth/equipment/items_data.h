// The widgets of one row of the equipment shop. A row leaves empty those that its catalogue has no use for.
#pragma once

namespace vigil {

class Button;
class Label;
class Object;

struct ItemsData {
  Label* nameText = nullptr;
  Label* levelText = nullptr;
  Label* addText = nullptr;  // the stat line
  Label* goldText = nullptr;
  Label* matrialText = nullptr;
  Label* wearText = nullptr;
  Label* plus = nullptr;  // on the buy button of a companion costume
  Button* sellButton = nullptr;
  Button* enchantButton = nullptr;
  Button* wearButton = nullptr;
  Button* wear2Button = nullptr;  // buys a companion costume
  Object* wearImage = nullptr;
  Object* enchantImage = nullptr;
  Object* lockImage = nullptr;
};

}  // namespace vigil
