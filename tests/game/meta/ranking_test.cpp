/*
 * Gives the ranking a list out of order and checks the order shown, then that a shorter list
 * leaves no old rows.
 */
#include "game/meta/daily/ranking_manager.h"
#include "support/game_test.h"

namespace vigil {
namespace {

using RankingTest = GameTest;

TEST_F(RankingTest, ShowsTheHighestFirstAndForgetsAnEarlierList) {
  bootPastStory();
  RankingManager& ranking = *RankingManager::instance;
  ranking.List = {{"Ann", 5}, {"Bora", 9}, {"Chie", 7}};
  ranking.RankingUpdateItems();
  ranking.RankOpen();
  play("wait 0.6");
  const std::string shown = dump();
  EXPECT_LT(shown.find("Bora"), shown.find("Chie"));
  // The quotes make the search match Ann only as a whole text, not inside a longer word.
  EXPECT_LT(shown.find("Chie"), shown.find("\"Ann\""));

  ranking.List = {{"Ann", 5}};
  ranking.RankingUpdateItems();
  play(R"(see "Ann"
          nosee "Chie")");
}

}  // namespace
}  // namespace vigil
