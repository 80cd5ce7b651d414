/*
 * Plays whole fights through the fight fixture and checks what they leave behind: gold, graves,
 * tamed guardians, units in the bag and a hero back home. Each test sets the managers' state
 * directly, spawns or recruits fighters, brings them down with fell or lets them act, and moves
 * the clock with play. The managers are shared singletons, so money is compared with the amount
 * saved just before the step under test. Waits sit just before and just after a deadline to pin
 * the moment at which something happens.
 */
#include "fight_fixture.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

TEST_F(FightTest, AKillPaysGoldOrLeavesAGraveAndTheKindComesBack) {
  StageManager::instance->curStageId = 12;
  StageManager::instance->curstageGrade = 3;
  int paid = 0;
  for (int kill = 1; kill <= 20; ++kill) {
    UnitFSM& monster = spawn(kSlime, {9, 0}, Role::monster());
    const int before = saved("goldcost");
    fell(monster);
    // Felling a monster that is already down must change nothing: a second payment would make the
    // gain 84 instead of 42.
    fell(monster);
    const int gain = saved("goldcost") - before;
    EXPECT_TRUE(gain == 0 || gain == 42) << gain;
    paid += gain;
    EXPECT_FALSE(listed(MonsterManager::instance->enemies, monster));
    // The loop never fells the monster that replaces a dead one, so the replacements pile up: one
    // after the first kill, 20 after the last.
    EXPECT_EQ(std::ssize(MonsterManager::instance->enemies), kill);
  }
  EXPECT_GT(paid, 0);
}

TEST_F(FightTest, KillsDoNotSwellTheCrowdOfABossLevel) {
  BossLevelManager::instance->stageGrade = BossLevelManager::instance->curStageId = 1;
  fell(spawn(kSlime, {9, 0}, Role::monster()));
  play("wait 8");
  EXPECT_EQ(MonsterManager::instance->enemies.size(), 1u);
}

TEST_F(FightTest, ATappedHeartMakesAGuardianThatFights) {
  DefenceManager::instance->dfLevel = 9;
  SummonManager::instance->curMp = 1;
  UnitFSM& monster = spawn(kSlime, {3, 0}, Role::monster());
  // A bomb heart would act on the neighbours, so it is ruled out before the heart is offered.
  monster.bombHeart = false;
  monster.TamingAble();
  const int gold = saved("goldcost");
  play("wait 0.1\ntap TamingThisMonster");
  // The tap has tamed it already. A second taming may neither pay another 5 gold nor add a second
  // guardian.
  monster.TamingSameMonster();
  EXPECT_EQ(saved("goldcost") - gold, 5);
  EXPECT_TRUE(UpgradeManager::instance->CheckIfUnitIsInInventory(kSlime));
  ASSERT_EQ(party().units.size(), 1u);

  UnitFSM& foe = spawn(kCat, {4, 0}, Role::monster());
  play("wait 5");
  EXPECT_GT(wounds(foe), 0);
  EXPECT_EQ(party().units.front()->get<UnitFSM>()->Enemy.get(), &foe.object());
}

TEST_F(FightTest, ABombHeartMakesItsNeighboursTameable) {
  UnitFSM& bomb = spawn(kSlime, {20, 0}, Role::monster());
  UnitFSM& neighbour = spawn(kSlime, {22, 1}, Role::monster());
  bomb.bombHeart = true;
  bomb.TamingSameMonster();
  play("wait 1");
  EXPECT_TRUE(neighbour.tamed);
  // Tamed from about 2.2 units away, and not by being hurt.
  EXPECT_EQ(wounds(neighbour), 0);
}

TEST_F(FightTest, AGuardianFallsAndRisesAfterTwentySeconds) {
  UnitFSM& member = recruit(kCat);
  play("wait 2");
  fell(member);
  play("wait 19.9");
  EXPECT_TRUE(member.dead);
  EXPECT_FALSE(listed(party().units, member));
  play("wait 0.2");
  EXPECT_FALSE(member.dead);
  EXPECT_TRUE(listed(party().units, member));
  EXPECT_EQ(wounds(member), 0);
}

TEST_F(FightTest, ASoulUnitGoesToTheBagAndSkillUnitsJustGo) {
  SummonManager& summons = *SummonManager::instance;
  MainManager& sheet = *MainManager::instance;
  recruit(kCat);
  sheet.soulSummonTimeReceive = 3;
  summons.curMp = 0;
  summons.GetSummonMana(kCat, kArena);
  play("see \"Not enough MP.\"");
  summons.curMp = 1;
  summons.GetSummonMana(kCat, kArena);
  summons.SummmonSkill(1, 100);
  // One recruit, one soul unit and ten skill units. The call made without mana added none.
  EXPECT_EQ(party().units.size(), 12u);
  EXPECT_EQ(sheet.soulSummonSlots, 1);
  play("wait 3.1");
  EXPECT_EQ(party().units.size(), 1u);
  EXPECT_EQ(sheet.soulSummonSlots, 0);
  // Of the eleven that left after their 3 seconds, only the soul unit takes up a slot in the bag.
  EXPECT_EQ(Inventory::instance->curslotAmount, 1);
}

TEST_F(FightTest, AGuardiansCoinGrowsAndCollectsItselfAtTheSixthStep) {
  UnitFSM& guardian = spawn(kCat, {}, Role::guardian());
  guardian.plusGoldCount = 30;
  guardian.plusGoldSec = 1;
  guardian.PlusGold();
  // Asking again while the coin grows must not start a second one: the sum is still six steps of
  // 30, which is 180.
  guardian.PlusGold();
  const int gold = saved("goldcost");
  play("wait 5.9");
  EXPECT_EQ(saved("goldcost"), gold);
  play("wait 0.2");
  EXPECT_EQ(saved("goldcost") - gold, 180);
}

TEST_F(FightTest, TheHeroFallsInAStageAndComesHomeWhole) {
  StageManager& stages = *StageManager::instance;
  stages.WayPoint(stages.stages[1]);
  play("wait 3");
  ASSERT_EQ(stages.curStageId, 1);
  fell(hero());
  play("wait 0.1\nsee \"You've been defeated\"\nwait 6");
  EXPECT_EQ(stages.curStageId, 0);
  EXPECT_FALSE(hero().dead);
  EXPECT_EQ(wounds(hero()), 0);
}

TEST_F(FightTest, ABlockedWalkEndsSoThatTheHeroFightsAgain) {
  hero().setPosition({0, -20});
  hero().MoveTo({0, -60});
  // The order is repeated every 0.1 seconds for 4 seconds, as by a held key, so new orders must
  // not keep a stuck walk alive.
  for (int press = 0; press < 40; ++press) {
    play("wait 0.1");
    hero().MoveTo({0, -60});
  }
  play("wait 0.5");
  EXPECT_FALSE(hero().moving);
}

}  // namespace
}  // namespace vigil
