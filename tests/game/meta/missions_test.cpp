#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/combat/party/summon_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/tutorial/guide_mark.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "support/game_test.h"

namespace vigil {
namespace {

class MissionsTest : public GameTest {
 protected:
  static TutorialManager& tutorial() { return *TutorialManager::instance; }

  // Taps wherever the hand is, as a player would, or waits while there is none.
  void followPointer() {
    GuideMark& guide = *tutorial().guideMark->get<GuideMark>();
    if (guide.hand->activeInHierarchy()) {
      const Vec2 tip = guide.hand->canvasRect().centre();
      play(fmt::format("tap @{},{}", int(tip.x), int(tip.y)));
    }
    play("wait 0.5");
  }

  // Enough that the chances of a synthesis or an enhancement do not decide the test.
  static void stockUp() {
    SummonManager::instance->GetSummonMana(27, {2, -2});
    for (int i = 0; i < 18; ++i) {
      Inventory::instance->AddItem(1, true, false, 1, 0, true);
      JewelManger::instance->AddJewel(1, true, false, 1, 0, 0, nullptr);
    }
  }
};

TEST_F(MissionsTest, ThePointerLeadsThroughTheWholeChain) {
  play(R"(set GameStartAlready 1
          set MainLevel0 10
          set MainLevel1 30
          set MainLevel2 30
          set goldcost 1000000
          set diacost 100
          set mithrilcost 100
          boot)");
  stockUp();
  play("tap MissonStart");
  for (int mission = 0; mission <= missionEvent::kEquipmentEnhanced; ++mission) {
    if (mission == missionEvent::kHeroLevelled) MainManager::instance->PlayerLevelExpUp(100000);
    for (int step = 0; step < 1200 && tutorial().missionNum == mission; ++step) followPointer();
    ASSERT_EQ(saved("missionNum"), (mission + 1) % 11) << "stuck in mission " << mission;
  }
}

TEST_F(MissionsTest, AYoungHeroPassesOverWhatIsLocked) {
  const struct { int rebirths, from, to; } cases[] = {{1, 4, 6}, {1, 8, 0}, {2, 4, 5}, {2, 10, 0}};
  for (const auto& each : cases) {
    newDevice();
    bootPastStory(fmt::format("set diacost 7\nset RebirthCount {}\nset missionNum {}", each.rebirths, each.from));
    play("tap MissonStart\ntap MissonReward\nexpect diacost == 7\ntap QuestReset01ScreenOpen\ntap MissonUpgrReset01");
    EXPECT_EQ(saved("missionNum"), each.to) << each.from;
    EXPECT_EQ(saved("diacost"), 2);
  }
}

TEST_F(MissionsTest, TheHuntCountsItsOwnKindAndWrapsToTheNextGrade) {
  play(R"(set GameStartAlready 1
          set MainLevel0 20
          set MissionId 25
          set MissionGradeCount 4
          set MissioncurCount 19
          boot
          tap MissionAgree)");
  tutorial().MissonCheck(24);
  play("wait 0.3\ntap MissionClearOpen\nnosee MissionClearReward");
  tutorial().MissonCheck(25);
  play("tap MissionClearOpen\ntap MissionClearReward\nexpect diacost == 2\nexpect MissionId == 0");
  EXPECT_EQ(tutorial().missionGrade->text(), StageManager::instance->StageGradeName[7] + " - 1");

  tutorial().missionId = 9;
  tutorial().MissonCheck(9);
  tutorial().MissonCheck(10);
  EXPECT_EQ(tutorial().curCount, 1);
}

TEST_F(MissionsTest, TheIntroEndsOnceHoweverOftenTheNightDoes) {
  play("boot");
  for (int screen = 0; screen < 8; ++screen) play("tap IntroOpen");
  play("wait 30");
  DefenceManager::instance->DfFail();
  tutorial().IntroTutoReceive();
  play("wait 1");
  tutorial().IntroTutoReceive();
  play("wait 140\nexpect GameStartAlready == 1");
  // A second ending would have closed the tracker again.
  EXPECT_TRUE(tutorial().chainPanel.miniMissonOn);
  EXPECT_FALSE(tutorial().introing);
  EXPECT_FALSE(DefenceManager::instance->dfOnOff);
}

TEST_F(MissionsTest, TheBackKeyAsksAboveTheStory) {
  play("boot\nback\ntap \"Cancel\"\nnosee \"Exit Game\"\nsee \"regular office worker\"");
}

TEST_F(MissionsTest, AnIntroThatWasKilledStartsOverAndEnds) {
  const auto readStory = [this] {
    play("boot");
    for (int screen = 0; screen < 8; ++screen) play("tap IntroOpen");
  };
  readStory();
  play("until \"So... What's all this?\" 120\nkill");
  readStory();
  play("until MissonStart 170\nexpect GameStartAlready == 1\ntap UpgradeScreenOpen\nsee \"Black Cat\"");
}

TEST_F(MissionsTest, TheGuidedStartGoesOutToAStageAndBack) {
  play("boot");
  tutorial().introScreen->setActive(false);
  tutorial().StartIntro();
  for (int step = 0; step < 5; ++step) play("tap TutoEnter");
  play("wait 8");
  EXPECT_EQ(StageManager::instance->curStageId, 1);
  for (int step = 0; step < 4; ++step) play("tap TutoEnter");
  play("nosee TutoEnter\nuntil TutoEnter 36\ntap TutoEnter\nwait 8\nexpect GameStartAlready == 2");
  EXPECT_EQ(StageManager::instance->curStageId, kHomeMap);
}

}  // namespace
}  // namespace vigil
