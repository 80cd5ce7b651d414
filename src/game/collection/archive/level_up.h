// One row of the unit level list.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class Button;
class Image;
class Label;

class LevelUp : public Component {
 public:
  Image* icon = nullptr;
  Label *UnitName = nullptr, *levelCount = nullptr, *cost = nullptr;
  Label *maxHp = nullptr, *plushp = nullptr, *attack = nullptr, *plusatt = nullptr;
  Button *thisButton = nullptr, *sellButton = nullptr;
};

}  // namespace vigil
