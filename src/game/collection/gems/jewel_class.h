// One gem: a kind and a grade, and what follows from them.
#pragma once

#include <string>

namespace vigil {

struct Sprite;

// The gem kinds. 0 is an empty socket.
namespace gem {
inline constexpr int kAttack = 1, kHp = 2, kLifesteal = 3, kDodge = 4, kCritical = 5, kRange = 6;
}

struct JewelClass {
  int ID = -1;
  int rate = 1;
  std::string name;
  const Sprite* jewelImage = nullptr;
  std::string optionString;
  int addOption = 0;
  int cost = 0;
  bool itemLock = false;  // locked in its own right, not just on arrival by its kind's auto-lock

  // "ATK 30%"
  std::string effect() const { return optionString + " " + std::to_string(addOption) + "%"; }
};

}  // namespace vigil
