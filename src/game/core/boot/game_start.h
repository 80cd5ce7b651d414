// The controllers of the two scenes that come before play.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class Image;
class Label;

// "Awake" is blank and only hands on to the title.
class AwakeGame : public Component {
 public:
  void onStart() override;
};

// "Start" is the title: the logo, the version, a warning about the save, and a bar that fills before "Game" opens.
// There is no save store yet, so it reads the language straight from the preferences.
class GameStart : public Component {
 public:
  Label* appVerText = nullptr;
  Object* logo = nullptr;
  Object* backBlack = nullptr;
  Label* info = nullptr;
  Image* progressBar = nullptr;
  Object* l_Select = nullptr;

  // Enters the game at once, in that language.
  void SelectLanguage(int num);
  void GameLoad();

  void onStart() override;

 private:
  void showWarning(int languageCode);
  Routine WaitTheStart();
  Routine LoadScene();
};

}  // namespace vigil
