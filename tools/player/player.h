// A sensible new player. docs/balance.md tells its habits.
#pragma once

#include <functional>

#include "player/diary.h"
#include "player/errands.h"

namespace vigil {

class Player {
 public:
  // The app must have been booted.
  explicit Player(Simulator& device) : hands_(device), errands_(hands_) {}

  void playIntro();
  // Plays on until the milestone is reached or `time` seconds have been played in all. Throws when it gets stuck.
  void playUntil(Milestone milestone, double time);
  // From the town and back. True when it was won.
  bool tryStage(int stage);

  const Diary& diary() const { return diary_; }

 private:
  // Something that is done again and again.
  struct Habit {
    double every, last = 0;
    bool isDue(double now);
  };

  void fight();
  void walkToNearestMonster();
  void steer();
  void keepAutoPlaying();
  // Fights until one of the controls is offered.
  std::string fightUntil(std::initializer_list<const char*> controls);
  void observe();
  void observeNight();
  void note(Milestone milestone) { diary_.note(milestone, hands_.now()); }

  void playNights();
  void startDefence();
  void chooseSpawnSpeed();
  void takeSideTrips();
  void goHome();
  bool wantsOuting();
  void goOuting();
  void enterPortal(const char* portal, const char* keeper);
  bool finishRun(const char* reward);
  bool tryBoss();
  bool wantsRebirth() const;
  void beReborn();

  Hands hands_;
  Errands errands_;
  Diary diary_;
  Habit shopping_{90}, tidying_{300}, casting_{6}, outing_{1200};
  int bestNight_ = 0, lostNight_ = 0, losses_ = 0;
  int stagesWon_ = 0, bossesWon_ = 0;
  double bestNightTime_ = 0, lossTime_ = 0, nightChangeTime_ = 0;
  int night_ = 0;
  int64_t crystalHp_ = 0;
  bool repeating_ = false, triedStage_ = false, triedBoss_ = false;
};

}  // namespace vigil
