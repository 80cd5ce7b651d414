// The ranking screen's rows. The cloud sync fills the list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vigil {

class QuestItem;

class RankingManager : public Manager<RankingManager> {
 public:
  struct RankingManagerList {
    std::string userName;
    int scoreCount = 0;
  };

  static constexpr size_t rankingCount = 50;

  std::vector<RankingManagerList> List;
  std::function<QuestItem&(int row)> button;

  // Sorts the list, highest score first, and shows it.
  void RankingUpdateItems();
  // Gives the query half a second, then toggles the screen.
  Routine AfterRank();
  void RankOpen() { start(AfterRank()); }

 private:
  void showRows();

  std::vector<QuestItem*> buttonITems;
};

}  // namespace vigil
