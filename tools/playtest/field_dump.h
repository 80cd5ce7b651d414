// The part of `dump` that only the game's rules can tell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace vigil {

class Scene;

struct FieldDump {
  struct Fighter {
    std::string kind;
    int unit = 0;
    int64_t hp = 0, maxHp = 0, attack = 0;
    std::string state;
    Vec2 position;
    Rect drawn;  // on the canvas: the figure, facing either way, and its bar
  };

  int map = 0;
  std::vector<Fighter> fighters;
  // On the canvas: each part of the display that lies over the field.
  std::vector<Rect> interface;
};

// Called in every scene, also those without a field.
FieldDump dumpField(Scene& scene);

}  // namespace vigil
