/*
 * Lays the first fifty entries of the score list out in row widgets, which are made on demand and
 * reused. RankingUpdateItems sorts first; AfterRank shows the list in the order it has by then.
 */
#include "game/meta/daily/ranking_manager.h"

#include "engine/widgets/label.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/daily/quest_item.h"

namespace vigil {

void RankingManager::RankingUpdateItems() {
  // Stable, so equal scores keep the order in which they were filled in.
  std::ranges::stable_sort(List, std::greater{}, &RankingManagerList::scoreCount);
  showRows();
}

Routine RankingManager::AfterRank() {
  co_await seconds(0.5f);
  showRows();
  UIManager::instance->RankingScreenScreenOpen();
}

void RankingManager::showRows() {
  const size_t shown = std::min(List.size(), rankingCount);
  while (buttonITems.size() < shown) buttonITems.push_back(&button(int(buttonITems.size())));
  // Runs over all rows made so far: if the list shrinks from 50 to 30, rows 30 to 49 are hidden.
  for (size_t place = 0; place < buttonITems.size(); ++place) {
    QuestItem& row = *buttonITems[place];
    row.setActive(place < shown);
    if (place >= shown) continue;
    row.rankingCount->setNumber(int64_t(place) + 1);
    row.userName->setText(List[place].userName);
    row.userDescript->setActive(false);  // The server keeps no description.
    row.userScore->setNumber(List[place].scoreCount);
  }
}

}  // namespace vigil
