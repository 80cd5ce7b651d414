// The tracker of a mission and the marks on the side button that opens it. The chain and the hunt have one each.
#pragma once

namespace vigil {

class Button;
class Label;
class Object;
class WidgetMotion;

struct MissionPanel {
  static constexpr const char* kOpenClip = "DUI_Effect09";
  static constexpr const char* kCloseClip = "DUI_Effect10";
  static constexpr const char* kGlowClip = "DUI_Effect11";
  static constexpr const char* kCompleteClip = "DUI_Effect13";

  WidgetMotion* miniMissonAniScreen = nullptr;
  Label* miniMissionTitle = nullptr;
  Label* miniMissionScript = nullptr;
  Button* rewardButton = nullptr;
  Object* skipButton = nullptr;

  WidgetMotion* miniMissonLight = nullptr;  // glows while the tracker is closed
  Object* exclamationMark = nullptr;        // while it is open
  Object* exclamationMarkHide = nullptr;    // while it is closed
  WidgetMotion* completeMark = nullptr;

  bool miniMissonOn = false;

  void setOpen(bool open);
  // Brings the marks and the buttons up to date.
  void showState(bool complete) const;
};

}  // namespace vigil
