// The speech bubble of the hero or the companion and, on the companion, her timed attack.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace vigil {

class Label;

class DraUIReceive : public Component {
 public:
  Object* draCanvas = nullptr;
  Label* draDialogue = nullptr;
  bool dragon = false;  // on the companion
  int draATTTime = 0;   // seconds that her attack lasts
  bool infoing = false;

  void onStart() override;
  void onEnable() override;

  // For 3 s, unless an info bubble shows.
  void DialogText(const std::string& text);
  // For 5 s, over any plain bubble; nothing where there is nothing to say.
  void InfoDialogText(const std::string& text);
  // Calls the companion into battle.
  void DraSkillONRe();
  // Her weapon is seen only while she fights.
  void showWeapon();

 private:
  void show(const std::string& text);
  void sayOwnLine(int line);
  void setFighting(bool fighting);
  Routine say(std::string text, float time);
  Routine inform(std::string text);

  bool fighting_ = false;
};

}  // namespace vigil
