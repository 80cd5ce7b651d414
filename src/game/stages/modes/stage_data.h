// The widgets of one slot of the stage list, or of one bar of the defence's menu of hundreds.
#pragma once

namespace vigil {

class Button;
class Image;
class Label;
class Object;

struct StageData {
  Button* thisButton = nullptr;
  Label* StageEnter = nullptr;

  // Stage list only.
  Label* Stage = nullptr;
  Label* StageNum = nullptr;
  Label* StageName = nullptr;
  Object* activeEff = nullptr;  // shown while the stage is unlocked

  // Defence menu only.
  Image* dfstageImg = nullptr;
  Object* curStageImg = nullptr;  // marks the hundred that holds the best night
};

}  // namespace vigil
