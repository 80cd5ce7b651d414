// The panel that presents the unit which a synthesis has made.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class Image;
class ItemData;
class Label;

class TierUp : public Component {
 public:
  Image* icon = nullptr;
  Image* frame = nullptr;
  Label *curTier = nullptr, *nameText = nullptr;
  Label *previousAtt = nullptr, *nextAtt = nullptr;
  Label *previousHp = nullptr, *nextHp = nullptr;
  Label* AddAbililty = nullptr;

  void present(const ItemData& unit);
};

}  // namespace vigil
