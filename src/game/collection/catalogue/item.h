#pragma once

#include <string>

#include "platform/art.h"

namespace vigil {

// One kind of unit. The default one marks an empty slot.
struct Item {
  int ID = -1;
  std::string Title;
  int Att = 0;
  int Hp = 0;
  // The day on which the kind always shows up in the defence.
  int Rarity = 0;
  // The name of its drawing, such as "units/04_slime".
  std::string Slug;
  // None for kind 0.
  const vigil::Sprite* Sprite = nullptr;
  // The summon tier, 1 to 10.
  int GambleTeir = 0;
};

}  // namespace vigil
