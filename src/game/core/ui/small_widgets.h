// The small behaviours that screens put on their controls.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace vigil {

// Closes or toggles a panel that no manager looks after.
class Close : public Component {
 public:
  explicit Close(Object* panel = nullptr) : thisScreen(panel) {}

  Object* thisScreen;

  void CloseScreen() { setActive(false); }
  void CloseParentScreen();
  void OpenParentScreen();
};

// A defence start button. The one that started or was pressed last is the screen manager's `dfStartButton`.
class ButtonSet : public Component {
 public:
  void DFButtonSet();

  void onStart() override;
};

struct ClipboardExtension {
  static void CopyToClipboard(Device& device, const std::string& str);
};

}  // namespace vigil
