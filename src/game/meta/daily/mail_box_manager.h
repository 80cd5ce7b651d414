// The mail box, and the 30-day run that delivers three mails into it each day by the device's clock.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/meta/reward.h"

namespace vigil {

class Button;
class Label;
class QuestItem;

class MailBoxManager : public Manager<MailBoxManager> {
 public:
  int day30StartTimestamp = 0;  // 0 while no run is going

  std::function<QuestItem&()> mailSlot;
  Object* newButton = nullptr;
  Label* Day30RewardEndday = nullptr;
  Button* startButton = nullptr;

  void onStart() override;
  // Coming back, also at the start, brings what is due.
  void onPause(bool paused) override;

  // Nothing while a run is going.
  void Start30DayReward();
  void Count30DayReward();
  // Delivers what is due; true when the box is empty even so.
  bool CheckMailList();

  // The parts of a span of seconds; the last is its fraction, as ".25".
  static int GetDay(double span);
  static int GetHour(double span);
  static int GetMinute(double span);
  static int GetSecond(double span);
  static std::string GetMiliSecond(double span);

 private:
  static constexpr int kNoDay = -1;

  struct Mail {
    int dayNum;
    Reward rewardNum;
    int cost;
    QuestItem* row = nullptr;

    std::string key() const;
  };

  void setRunStart(int timestamp);
  void ReceiveMail(Mail mail);
  void RewardButton(const QuestItem& row);
  void nameButtons();
  Routine deliverRegularly();

  std::vector<Mail> mailList;  // those now in the box
};

}  // namespace vigil
