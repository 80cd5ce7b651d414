// Ten repeatable quests that pay diamonds, and the clock of the total play time, which feeds two of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vigil {

class Button;
class QuestItem;

class QuestManager : public Manager<QuestManager> {
 public:
  struct QuestManagerList {
    int cost = 0;   // diamonds for each completion
    int count = 1;  // the goal
    int curcount = 0;
    std::string icon, key;
    QuestItem* view = nullptr;
  };

  std::vector<QuestManagerList> List;
  std::function<QuestItem&(int row)> button;
  Object* newButton = nullptr;
  Button* allRewardButton = nullptr;
  int totalPlayTime = 0;

  void onCreate() override;
  void onStart() override;

  // Also counts the kill for the running stage.
  void EnemyDeadCount();
  void SummonCount();
  void NECUpCount();
  void SkillResetCount();
  void StageCount();
  void MixSuccessCount();
  void CollrectCount();
  void PlayTimeCount20();
  void PlayTimeCount100();

  void Purchase(QuestManagerList& bought);
  void AllReward();
  void ButtonUpdate();

 private:
  void count(int row);
  void setProgress(QuestManagerList& quest, int progress);
  // Returns the diamonds that they are worth.
  int takeCompletions(QuestManagerList& quest, int most);
  void pay(int diamonds);
  Routine countSeconds();

  int countPlayTimeSave = 0;
};

}  // namespace vigil
