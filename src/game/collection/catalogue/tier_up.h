// The widgets of the panel that shows what a rise in tier has brought. The Monster bag fills them.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class Image;
class Label;

class TierUp : public Component {
 public:
  Image* icon = nullptr;
  Label* curTier = nullptr;
  Label* previousAtt = nullptr;
  Label* nextAtt = nullptr;
  Label* previousHp = nullptr;
  Label* nextHp = nullptr;
  // The lines of Extra Stats.
  Label* AddAbililty = nullptr;
};

}  // namespace vigil
