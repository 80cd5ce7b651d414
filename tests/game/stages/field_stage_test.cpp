/*
 * Tests the field stages and the boss levels: what a clear pays and unlocks, how tickets and the
 * automatic next stage lead from one stage to another, and that nothing left from one run reaches
 * into the next. A test enters a stage, fills its kill target or slays the boss directly, lets the
 * timers run, and then reads the save and the current stage. One test plays nothing and compares
 * the tables of stages, monsters and helmets instead.
 */
#include <map>
#include <set>

#include "game/growth/equipment/item_manager.h"
#include "game/stages/modes/battlefield.h"
#include "stages_fixture.h"

namespace vigil {
namespace {

class FieldStage : public StagesTest {
 protected:
  static void reachKillTarget() {
    // The number of missing kills is taken once, before the first call changes it. With the target
    // already reached, nothing is called.
    for (int left = stages().enemyCountNum - stages().die; left > 0; --left) stages().AllEnemyDie();
  }
};

TEST_F(FieldStage, AClearPaysOnceAndUnlocksOnlyAtTheFrontier) {
  const struct {
    int stage, frontier, stones, frontierAfter, gradesAfter;
  } cases[] = {{12, 12, 12 + 15, 13, 3}, {5, 12, 5 + 3, 12, 3}, {30, 30, 30 + 15, 31, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    newDevice();
    boot("set StageGrade 3\nset StageGradeLimit 3\nset StageLimit3 " + std::to_string(c.frontier));
    enterStage(c.stage);
    reachKillTarget();
    const int before = saved("mithrilcost");
    stages().TimeAttReward();
    // The second claim must add nothing to the stones.
    stages().TimeAttReward();
    play("wait 6");
    EXPECT_EQ(saved("mithrilcost") - before, c.stones);
    EXPECT_EQ(saved("StageLimit3"), c.frontierAfter);
    EXPECT_EQ(saved("StageGradeLimit"), c.gradesAfter);
    EXPECT_EQ(stages().curStageId, kHomeMap);
  }
}

TEST_F(FieldStage, LeavingJustAfterAClearStillUnlocks) {
  boot();
  enterStage(1);
  reachKillTarget();
  stages().HomeTown();
  play("wait 6\nexpect StageLimit1 == 2");
}

TEST_F(FieldStage, AutoRepeatGoesOnUntilTheTicketsRunOut) {
  boot("set AutoStageCheck 1\nset timeAttTicket 2");
  enterStage(1);
  reachKillTarget();
  // The entry and one repeat have used both tickets, so the next clear ends at home.
  play("wait 4.1\nexpect mithrilcost >= 6\nexpect timeAttTicket == 0\nsee \"(Repeating stage)\"");
  EXPECT_EQ(stages().curStageId, 1);
  reachKillTarget();
  play("wait 3.1\nsee \"Not enough tickets.\"\nnosee TimeAttReward\nwait 2.1");
  EXPECT_EQ(stages().curStageId, kHomeMap);
}

TEST_F(FieldStage, ADirectTravelLeavesOneClock) {
  boot();
  enterStage(1);
  enterStage(2);
  const int before = stages().timeAttSec;
  play("wait 5");
  // A clock left running from stage 1 would take more than 5 off in these five seconds.
  EXPECT_EQ(before - stages().timeAttSec, 5);
}

TEST_F(FieldStage, ARefusedTravelChangesNothing) {
  boot("set timeAttTicket 1");
  enterStage(1);
  // The only ticket went on stage 1. A count of 7 would be lost if the refused travel had begun to
  // set up stage 2.
  stages().die = 7;
  stages().WayPoint(stages().stages[2]);
  EXPECT_EQ(stages().die, 7);
  play("wait 3");
  EXPECT_EQ(stages().curStageId, 1);
}

TEST_F(FieldStage, TheAutomaticNextStageCanBeCancelledAndStopsAtTheFrontier) {
  boot("set StageLimit1 2");
  enterStage(1);
  battlefield::dismissEnemies();
  // The 12 seconds after the cancelling give a countdown that was not stopped time to run out.
  play("until AutoNextStage 15\ntap AutoNextStage\nwait 2\ntap AutoNextStageCancle\nwait 12");
  EXPECT_EQ(stages().curStageId, 1);

  // A clear in its last seconds still pays.
  play("tap AutoNextStage\nwait 9");
  reachKillTarget();
  // With the frontier at 2, the journey ends there and no further stage is offered.
  play("wait 20\nexpect mithrilcost == 2\nnosee AutoNextStage");
  EXPECT_EQ(stages().curStageId, 2);
}

TEST_F(FieldStage, AHeroWhoFallsAsHeLeavesIsNotSentHomeFromTheNextStage) {
  boot();
  enterStage(1);
  slay(battlefield::hero());
  play("wait 0.5");
  enterStage(2);
  // Long enough for the fall in stage 1 to send him home, were it still to count.
  play("wait 3");
  EXPECT_EQ(stages().curStageId, 2);
}

TEST_F(FieldStage, EveryHuntedKindLivesInItsAreaAndEveryHelmetKindSomewhere) {
  boot();
  std::map<int, std::set<int>> areasOfKind;
  for (int id = 1; id <= kLastFieldStage; ++id) {
    for (const auto& row : stages().stages[id].monsters)
      areasOfKind[row.monsterId].insert(stages().stages[id].stageObjId);
  }
  const std::vector<std::vector<int>> hunted{{1, 2},     {3, 18},      {4, 19},      {5, 20},      {6, 7, 21},
                                             {8, 9, 22}, {10, 11, 23}, {12, 13, 24}, {14, 15, 25}, {16, 17, 26}};
  for (int area = 1; area <= int(hunted.size()); ++area) {
    // Areas are numbered from 1 and the list from 0. A kind that lives nowhere gets an empty set
    // here, so its check fails without stopping the others.
    for (const int kind : hunted[area - 1]) EXPECT_TRUE(areasOfKind[kind].contains(area)) << kind;
  }
  for (const auto& helmet : ItemManager::instance->heads.rows) EXPECT_TRUE(areasOfKind.contains(helmet.materialId));
}

class BossLevel : public StagesTest {
 protected:
  void enter() {
    boss().WayPoint();
    play("wait 1.1");
  }
};

TEST_F(BossLevel, OnlyTheFrontierPays) {
  // Level 5, at the limit, pays 105 and moves the limit to 6; level 4 pays nothing and leaves it
  // at 5. Both lead on to the next level.
  for (const auto& [level, diamonds, frontierAfter] : {std::tuple{5, 105, 6}, {4, 0, 5}}) {
    newDevice();
    boot("set bossLevelLimit 5\nset bossLevel " + std::to_string(level));
    enter();
    slay(*MonsterManager::instance->levelBoss);
    const int before = saved("diacost");
    boss().RewardDiaAdd();
    boss().RewardDiaAdd();
    play("wait 9.1");
    EXPECT_EQ(saved("diacost") - before, diamonds);
    EXPECT_EQ(saved("bossLevel"), level + 1);
    EXPECT_EQ(saved("bossLevelLimit"), frontierAfter);
    EXPECT_EQ(stages().curStageId, kHomeMap);
  }
}

TEST_F(BossLevel, AnEarlierRunDoesNotTouchTheNext) {
  boot();
  enter();
  slay(*MonsterManager::instance->levelBoss);
  boss().GoHome();
  play("wait 2.1");
  enter();
  play("wait 8");
  EXPECT_EQ(stages().curStageId, kBossLevelMap);
  // 1.1 seconds in enter() and 8 here make nine whole seconds of this run alone. A second clock
  // from the first run would have taken off more.
  EXPECT_EQ(boss().curBossLevelSec, boss().bossLevelSecMax - 9);
}

}  // namespace
}  // namespace vigil
