/*
 * Checks that a dismissed fighter is destroyed once it has stayed idle through the sweeps, while
 * one reused between them or still in the party survives.
 */
#include "fight_fixture.h"
#include "game/combat/party/fighter_pool_sweeper.h"

namespace vigil {
namespace {

TEST_F(FightTest, PoolsLetGoOfFightersThatStayIdleAndKeepThoseInUse) {
  // The handles turn false when their fighters are destroyed, which plain references could not
  // show.
  const Handle<UnitFSM> idle = &spawn(kSkeleton, {30, 0}, Role::monster());
  const Handle<UnitFSM> calledUpAgain = &spawn(kSlime, {-30, 0}, Role::monster());
  const Handle<UnitFSM> guardian = &recruit(kCat);
  idle->dismiss();
  calledUpAgain->dismiss();

  playtest().wait(FighterPoolSweeper::kSecondsBetweenSweeps);
  spawn(kSlime, {-30, 0}, Role::monster()).dismiss();
  playtest().wait(FighterPoolSweeper::kSecondsBetweenSweeps);

  EXPECT_FALSE(idle);
  EXPECT_TRUE(calledUpAgain);
  EXPECT_TRUE(guardian);
  EXPECT_TRUE(spawn(kSkeleton, {30, 0}, Role::monster()).activeInHierarchy());
}

}  // namespace
}  // namespace vigil
