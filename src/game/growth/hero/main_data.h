// The widgets of one row of the hero sheet or the aura tree. A row leaves empty those that it does not show.
#pragma once

namespace vigil {

class Button;
class Label;
class Object;

struct MainData {
  Label* title = nullptr;
  Label* level = nullptr;
  Label* cost = nullptr;
  // A row's value now and at its next level.
  Label* necAtt = nullptr;
  Label* necNextAtt = nullptr;
  // The second value of the two rows that have one: the hero level and the companion.
  Label* necHp = nullptr;
  Label* necNextHp = nullptr;
  Label* relation = nullptr;
  Label* relationAmount = nullptr;
  Button* thisButton = nullptr;
  Object* lockButton = nullptr;
};

}  // namespace vigil
