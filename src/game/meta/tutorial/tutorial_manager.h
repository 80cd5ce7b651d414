// Leads the player: the story and the scripted first night, the chain of eleven missions with its pointer, the hunting
// mission, and the small talk of the hero and the companion.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/start_order.h"
#include "game/meta/tutorial/mission_panel.h"

namespace vigil {

class DraUIReceive;
class Image;
class Label;
class Widget;

// What MissonCountAddUpdate() reports; also the missions' places in the chain.
namespace missionEvent {
constexpr int kNightCleared = 0;
constexpr int kMonsterTamed = 1;
constexpr int kGuardianLevelled = 2;
constexpr int kHeroLevelled = 3;
constexpr int kAuraRaised = 4;
constexpr int kSkillsRerolled = 5;
constexpr int kMeatFed = 6;
constexpr int kMonstersSynthesized = 7;
constexpr int kGemsSynthesized = 8;
constexpr int kEquipmentBought = 9;
constexpr int kEquipmentEnhanced = 10;
}  // namespace missionEvent

class TutorialManager : public Manager<TutorialManager> {
 public:
  static constexpr int kMissionReward = 2;
  static constexpr int kSkipPrice = 5;
  static constexpr int MissionCount = 20;  // kills that complete a hunt

  // A control that the pointer leads to. It goes by name, because rows and slots come and go.
  struct GuideStep {
    std::string control;
    std::string unlessSaved{};  // a key: no press is needed once it holds more than 0
    // While this step would be refused, the pointer leads instead to what opens it: the first of `opener` that can be
    // pressed.
    bool (*refused)() = nullptr;
    std::vector<std::string> opener{};
  };
  struct MissonClass {
    int curCount = 0;
    int maxCount = 1;
    std::vector<GuideStep> buttons;
    int buttonCount = 0;  // the step that the pointer is at
  };

  // The first-run script is running.
  bool introing = false;
  // The companion is fighting, and has no time to talk.
  bool dragonAtt = false;
  int gameStartAlready = 0;

  // The story.
  Object* introScreen = nullptr;
  Label* introText = nullptr;
  Object* introIcon01 = nullptr;
  Object* introIcon02 = nullptr;
  Object* introEffScreen = nullptr;
  int introCount = 0;

  // The hint panel.
  Object* missonInfoScreen = nullptr;
  Label* missonInfoText = nullptr;
  Object* tutoImg = nullptr;
  Object* tutoImg01 = nullptr;

  // The guided start and the mission log.
  Object* gameStartScreen = nullptr;
  Label* gameStartScript = nullptr;
  Object* missionLogScreen = nullptr;
  Label* missionTitle = nullptr;
  Label* missionScript = nullptr;
  Object* tutoEnter = nullptr;
  Object* missionAgree = nullptr;
  Widget* guideScreen = nullptr;
  Vec2 portalPos, stagePos, homePos;  // on the canvas
  Template guideTouch;
  int tutoCount = 0;
  int firstMissionNum = 0;
  bool tutoReStart = false;

  // The chain.
  std::vector<MissonClass> missons;
  int missionNum = 0;
  MissionPanel chainPanel;
  Object* guideMark = nullptr;
  Object* tutoguideCancle = nullptr;

  // The hunt.
  int missionId = 0;  // the target's unit kind, less one
  int curCount = 0;
  int missionGradeCount = 0;
  MissionPanel huntPanel;
  Image* missionIcon = nullptr;
  Label* missionGrade = nullptr;
  Label* missionMon = nullptr;
  Label* missionSlot = nullptr;
  Object* missionClearButton = nullptr;
  Label* missionClearReward = nullptr;

  void onCreate() override;
  void onStart() override;
  int startOrder() const override { return start_order::kTutorial; }

  void IntroOpen();
  // The first night is over, one way or the other.
  void IntroTutoReceive();
  void StartIntro();
  void TutoEnter();

  void MissonCountAddUpdate(int Num);
  void MissonStart();
  void MissonReward();
  void MissonUpgrReset01();
  // Told of every click on the screen.
  void MissonGuideUpdate(const std::string& control);
  void GuideImageOn();
  void GuideImageOff();

  // `curid` is the slain monster's unit kind, less one.
  void MissonCheck(int curid, int curGrade = 0);
  void MissionAgree();
  // Half a second later rewrites the hunt's labels, with the grade leading the title.
  Routine MissionEnterOpen();
  void MissionClearOpen();
  void MissionClearReward();
  void MissonHuntReset();

  // Lets the line before it be read, then says this one, unless the companion is fighting.
  Routine Dialog(Handle<DraUIReceive> speaker, std::string line);

 private:
  static constexpr int kFirstGuardian = 27;  // the Black Cat

  Routine IntroTutoText();
  Routine firstNight();
  void endIntro();
  Routine IntroTutoTex01();
  void showHint(const std::string& text, const Object* picture = nullptr);
  void hideHint();

  void guidedStartStep();
  void FirstMission();
  void MissionScript();
  void showLog(int title, int line);
  void endLogTalk();
  Routine GameStartScreenOpen();

  MissonClass& mission() { return missons[size_t(missionNum)]; }
  bool missionComplete() { return mission().curCount >= mission().maxCount; }
  void readChain();
  void loadChain();
  void passOverLockedMissions();
  void showChain();
  void MissonStartCheck() { chainPanel.showState(missionComplete()); }
  void advanceChain();
  void MissonGuide();
  // The controls that the pointer may lead to next, the likeliest first; `refusal` is the step that is refused.
  std::vector<std::string> guideSteps(const GuideStep*& refusal);
  Routine awaitOpening(const GuideStep& refusal);
  int nextStep();
  void hideGuide();
  Routine MissonInfoScreenOpen();

  bool huntComplete() const { return curCount >= MissionCount; }
  void loadHunt();
  void showHunt();
  void MiniMissonInfo();
  void CheckMission();
  void advanceHunt();

  Routine RandomTextPlayer();

  bool secondHalfBegun_ = false;
  // The player is following the pointer, even if a screen that closed all others has just hidden it.
  bool guiding_ = false;
  RoutineId openingWatch_{};
};

}  // namespace vigil
