// NPCManager sits on the home map and looks after the town: three townsfolk who chatter and stand for a service each,
// a cat, and the portals that open as the hero grows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace vigil {

class TextReceive;

class NPCManager : public Component {
 public:
  enum Npc { kBongba, kRia, kRoy, kTalkers };

  // From the scene.
  Object* nPC_Bongba = nullptr;
  Object* nPC_lily = nullptr;
  Object* nPC_boy = nullptr;
  Object* nPC_blackCat = nullptr;
  Object* cauldron = nullptr;             // stands for the Synthesis box, and is taken in at night
  Vec2 bongbaPoint, lilyPoint, boyPoint;  // where the hero stands to talk
  Object* redPortal = nullptr;
  Object* TAPortal = nullptr;
  Object* TimeAttLockImage = nullptr;
  Object* BossAttLockImage = nullptr;
  std::vector<Object*> holdPos;
  Vec2 guardPos01, guardPos02;

  bool infoTextTuto = false;  // Bongba is explaining something, and taps start no chatter

  void onStart() override;
  int startOrder() const override;

  void Reseting();
  void UpdateLock();
  void NPCOff();
  void NPCON();

  // The town's controls.
  void GambleScreenOpen();
  void MissonScreenOpen();
  void RedPortalOpen();
  void TextStart(int randomNpc);
  void TimeAttOpen();
  void BossLevelOpen();
  void MixScreenOpen();
  void HoldONOff();
  void LockTimeAtt();
  void LockBossAtt();

 private:
  TextReceive& bubbleOf(int npc) const;
  // Gives the line a number, which is 0 when nothing is said.
  int say(int npc, const std::string& line);
  void hush(int npc);
  std::string drawLine(int npc);
  int speak(int npc, bool tapped);
  Routine TextStartTime(int randomNpc, bool tapped);
  void openStagePortal();
  void openBossPortal();
  void showTownsfolk(bool shown);

  // The line on show: its number, who says it and whether it answers a tap.
  int linesSaid_ = 0, shownLine_ = 0, speaker_ = kBongba;
  bool answering_ = false;
};

}  // namespace vigil
