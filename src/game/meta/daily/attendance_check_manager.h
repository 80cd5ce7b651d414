// The cycle of daily rewards: one can be claimed once more than a day has passed since the last.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "game/meta/reward.h"

namespace vigil {

class Image;
class Label;
class QuestItem;

class AttendanceCheckManager : public Manager<AttendanceCheckManager> {
 public:
  struct Attendance {
    Reward rewardNum;
    int cost;
  };

  std::vector<Attendance> List;
  int dayCount = 0;  // the day that is claimed next
  int attendanceStartTimestamp = 0;
  int reward3x = 1;

  std::function<QuestItem&(int day)> button;
  Object* newButton = nullptr;
  Label* waitText = nullptr;
  Image* rewardIcon = nullptr;
  Label* rewardCost = nullptr;
  Label* attendanceDescriptionText = nullptr;
  Object* rewardButtons = nullptr;

  void onCreate() override;
  void onStart() override;

  void OpenRecheckScreen(int i);
  void CheckRewardScreen(int i);
  void RewardCheck();
  void AttendanceUpdate();
  void setMultiplier(int multiplier);

 private:
  // Negative once the next reward is due.
  int64_t secondsToWait() const;
  int amountOf(int day) const;
  void showWait();
  Routine watchForNextDay();

  std::vector<QuestItem*> buttonITems;
};

}  // namespace vigil
