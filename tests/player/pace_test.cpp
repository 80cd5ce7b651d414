/*
 * Plays a new game through the intro and on to level ten, then asks the player's diary whether
 * three milestones on the way were reached in time.
 */
#include "player/player.h"
#include "support/game_test.h"

namespace vigil {
namespace {

using Pace = GameTest;

// `make balance` checks the hours that follow.
TEST_F(Pace, ANewPlayerWinsTheIntroAndReachesLevelTenInTime) {
  play("boot");
  Player player(playtest());
  player.playIntro();
  player.playUntil(Milestone::Level10, 1200);
  for (const Milestone milestone : {Milestone::FirstNight, Milestone::FirstGuardian, Milestone::Level10}) {
    EXPECT_TRUE(player.diary().isOnTime(milestone)) << "milestone " << int(milestone);
  }
}

}  // namespace
}  // namespace vigil
