// One unit on offer in the Monster Store.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace vigil {

class Button;
class Image;
class Label;

class GambleData : public Component {
 public:
  int slot = 0;
  int id = 0;
  Image* iconImage = nullptr;
  Label* title = nullptr;
  Button* thisBuyButton = nullptr;
  Object* soldMark = nullptr;

  static std::string boughtKey(int slot);

  void offer(int inSlot, int kind);
  void AddthisGambleItem();

 private:
  void showBought(bool bought);
};

}  // namespace vigil
