// The mail box, and the 30-day run that delivers three mails into it each day by the device's clock.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "game/meta/reward.h"

namespace vigil {

class Button;
class Label;
class QuestItem;

class MailBoxManager : public Manager<MailBoxManager> {
 public:
  int day30StartTimestamp = 0;  // 0 while no run is going

  std::function<QuestItem&(Reward kind)> mailSlot;
  Object* newButton = nullptr;
  Object* emptyNote = nullptr;
  Label* Day30RewardEndday = nullptr;
  Button* startButton = nullptr;

  void onStart() override;
  void onPause(bool paused) override;

  // Nothing while a run is going.
  void Start30DayReward();
  void Count30DayReward();
  // Delivers what is due; true when the box is empty even so.
  bool CheckMailList();

 private:
  struct Mail {
    int dayNum;
    Reward rewardNum;
    int cost;
  };

  void endRun();
  void ReceiveMail(const Mail& mail);
  void RewardButton(Mail mail);
  void showState();
  Routine deliverRegularly();

  std::map<std::string, QuestItem*> mailList;  // the rows now shown, by the mail's save key
};

}  // namespace vigil
