// Marks what is said: a message panel on the screen or a speech bubble on the field. Those that are shown are listed,
// so that a bubble can keep out of their way without looking through the whole scene.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace vigil {

class Said : public Component {
 public:
  ~Said() override;
  void onEnable() override;
  void onDisable() override;

  // Of every scene, in the order in which they were shown.
  static const std::vector<Said*>& shown();
};

}  // namespace vigil
