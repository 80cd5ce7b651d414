/*
 * Plays the mission chain, the hunt missions and the intro by taps and by direct calls on the
 * managers, and checks where the pointer leads, what is saved and what is on screen. The pointer
 * tests read the guide's current target and whether its hand or its arrow is showing. The
 * accessors look the manager up at each call, so they hold nothing over from before a newDevice()
 * or a boot.
 */
#include <fmt/format.h>

#include <map>
#include <numbers>

#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/screen.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/tutorial/guide_mark.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "platform/data.h"
#include "support/game_test.h"
#include "tour/inspection.h"

namespace vigil {
namespace {

class MissionsTest : public GameTest {
 protected:
  static TutorialManager& tutorial() { return *TutorialManager::instance; }

  static GuideMark& guide() { return *tutorial().guideMark->get<GuideMark>(); }
  static std::string pointedAt() { return guide().target ? guide().target->object().name : "nothing"; }

  // Taps wherever the hand is, or walks the way that the arrow points, as a player would; or waits while there is
  // neither.
  void followPointer() {
    // The hand is tried first, then the arrow, whose state is read only after the hand's tap has
    // been played. The half second below passes whether or not anything was tapped.
    for (Widget* pointer : {guide().hand, guide().arrow}) {
      if (!pointer->activeInHierarchy()) continue;
      const Vec2 tip = pointer->canvasRect().centre();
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
  // Needs the live managers, so it comes after the script's boot.
  stockUp();
  play("tap MissonStart");
  for (int mission = 0; mission <= missionEvent::kEquipmentEnhanced; ++mission) {
    // This mission's experience is given outright instead of being fought for.
    if (mission == missionEvent::kHeroLevelled) MainManager::instance->PlayerLevelExpUp(100000);
    // A mission gets at most 1200 steps of at least half a second each, so a pointer that leads
    // nowhere ends in a failure and not in an endless loop.
    for (int step = 0; step < 1200 && tutorial().missionNum == mission; ++step) followPointer();
    // The chain has eleven missions, so mission 10 is followed by 0. A failure stops the test,
    // since the later missions can only be reached through this one.
    ASSERT_EQ(saved("missionNum"), (mission + 1) % 11) << "stuck in mission " << mission;
  }
}

// The next weapon, the Iron sword, asks for the first boss level; the empty bag has nothing to synthesize.
TEST_F(MissionsTest, WhereAStepIsRefusedThePointerLeadsToWhatOpensIt) {
  // Weapons 0 to 3 are sold out, which makes number 4 the next to buy.
  bootPastStory(R"(set missionNum 9
                   set MainLevel0 30
                   set goldcost 100000
                   set WeaponsSoldOut0 1
                   set WeaponsSoldOut1 1
                   set WeaponsSoldOut2 1
                   set WeaponsSoldOut3 1)");
  play("tap MissonStart\nwait 0.5");
  EXPECT_EQ(pointedAt(), "BossLevelOpen");
  play("tap BossLevelOpen\nwait 0.5");
  EXPECT_EQ(pointedAt(), "WayPoint");
  play("tap CloseScreen");
  // Set directly instead of won in a fight. The pointer has to notice by itself within the second
  // and turn from the portal to the shop.
  BossLevelManager::instance->bossLevel = 2;
  play("wait 1");
  EXPECT_EQ(pointedAt(), "ItemShopScreenOpen");
  play("tap ItemShopScreenOpen\ntap OpenItemUI(0)\nwait 0.5");
  EXPECT_EQ(pointedAt(), "WeaponsSellButton(4)");

  // A fresh device, so that neither the weapons nor the boss level of the first half carry over.
  newDevice();
  bootPastStory("set missionNum 7\nset MainLevel0 10");
  play("tap MissonStart\nwait 0.5");
  EXPECT_EQ(pointedAt(), "DFButtonSet");
  // Three of the same item are enough to turn the pointer from the night, where items are to be
  // had, to the bag.
  for (int unit = 0; unit < 3; ++unit) Inventory::instance->AddItem(1, true, false, 1, 0, true);
  play("wait 1");
  EXPECT_EQ(pointedAt(), "BagScreenOpen");
}

// The hand at the edge of the screen seemed to mean the button beside it; the arrow says which way to go.
TEST_F(MissionsTest, ATargetOutOfViewIsPointedTowards) {
  bootPastStory(
      "set missionNum 9\nset MainLevel0 30\nset WeaponsSoldOut0 1\nset WeaponsSoldOut1 1\n"
      "set WeaponsSoldOut2 1\nset WeaponsSoldOut3 1");
  play("tap MissonStart\nwait 0.5");
  // The hand has to show at first, or its absence after the walk would say nothing about the
  // distance.
  ASSERT_TRUE(guide().hand->activeInHierarchy());
  // South, tapping the ground below him, until the portal is out of view.
  for (int walk = 0; walk < 12 && guide().hand->activeInHierarchy(); ++walk) play("tap @540,1450\nwait 2");
  // The target stays the same out of view; only the pointer changes from hand to arrow.
  ASSERT_EQ(pointedAt(), "BossLevelOpen");
  EXPECT_FALSE(guide().hand->activeInHierarchy());
  ASSERT_TRUE(guide().arrow->activeInHierarchy());

  const Rect arrow = guide().arrow->canvasRect();
  const Vec2 way = normalized(guide().target->canvasRect().centre() - arrow.centre());
  const float turn = guide().arrow->object().rotation() * std::numbers::pi_v<float> / 180;
  // The dot product of the way to the target and the arrow's direction, which must differ by less
  // than 0.1 radian. Canvas y grows downwards while the rotation turns anticlockwise, hence the
  // minus: for a target straight below, way is (0, 1), the turn is -90 degrees and the result is
  // 1.
  EXPECT_GT(way.x * std::cos(turn) - way.y * std::sin(turn), std::cos(0.1f)) << "it points elsewhere";
  scene().screen().eachWidget([&](Widget& widget) {
    // Climbs to the topmost parent, because only buttons that belong to the screen itself count
    // here.
    Widget* top = &widget;
    while (top->parentWidget()) top = top->parentWidget();
    if (dynamic_cast<Button*>(&widget) && top == &scene().screen() && widget.activeInHierarchy()) {
      EXPECT_FALSE(widget.canvasRect().overlaps(arrow.grown(40, 40))) << "beside " << widget.object().name;
    }
  });

  // Walking the arrow's way, two units at a time.
  for (int walk = 0; walk < 20 && !guide().hand->activeInHierarchy(); ++walk) {
    // Read again at each step, since the arrow turns as the hero moves. On the field y grows
    // upwards, so the sine keeps its sign here.
    const float towards = guide().arrow->object().rotation() * std::numbers::pi_v<float> / 180;
    const Vec2 ahead = UnitManager::instance->playerObj->position() + Vec2{std::cos(towards), std::sin(towards)} * 2;
    play(fmt::format("tap {}\nwait 1", onField(ahead)));
  }
  EXPECT_EQ(pointedAt(), "BossLevelOpen");
  EXPECT_TRUE(guide().hand->activeInHierarchy()) << "walking the arrow's way brings the portal into view";
}

TEST_F(MissionsTest, AYoungHeroPassesOverWhatIsLocked) {
  // With one rebirth, mission 4 leads past 5 to 6, and 8 leads past 9 and 10 round to 0. With two,
  // 4 leads to 5 as usual.
  const struct { int rebirths, from, to; } cases[] = {{1, 4, 6}, {1, 8, 0}, {2, 4, 5}, {2, 10, 0}};
  for (const auto& each : cases) {
    newDevice();
    bootPastStory(fmt::format("set diacost 7\nset RebirthCount {}\nset missionNum {}", each.rebirths, each.from));
    // The unfinished mission pays nothing, so the diamonds stay at 7; skipping it then costs 5 and
    // leaves 2.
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
  // Another kind leaves the count at 19, so no reward is offered; the one of kind 25 below makes
  // it 20 and completes the hunt.
  tutorial().MissonCheck(24);
  play("wait 0.3\ntap MissionClearOpen\nnosee MissionClearReward");
  tutorial().MissonCheck(25);
  play("tap MissionClearOpen\ntap MissionClearReward\nexpect diacost == 2\nexpect MissionId == 0");
  EXPECT_EQ(tutorial().missionGrade->text(), StageManager::instance->StageGradeName[7] + " - 1");

  tutorial().missionId = 9;
  tutorial().MissonCheck(9);
  // Only the call for 9 counts, from the zero that the claimed reward left behind.
  tutorial().MissonCheck(10);
  EXPECT_EQ(tutorial().curCount, 1);
}

TEST_F(MissionsTest, TheIntroEndsOnceHoweverOftenTheNightDoes) {
  play("boot");
  for (int screen = 0; screen < 8; ++screen) play("tap IntroOpen");
  play("wait 30");
  DefenceManager::instance->DfFail();
  // The end of the night is reported by hand, and again a second later while the first ending is
  // still under way. The long wait then gives a second ending time to show.
  tutorial().IntroTutoReceive();
  play("wait 1");
  tutorial().IntroTutoReceive();
  play("wait 140\nexpect GameStartAlready == 1");
  // A second ending would have closed the tracker again.
  EXPECT_TRUE(tutorial().chainPanel.miniMissonOn);
  EXPECT_FALSE(tutorial().introing);
  EXPECT_FALSE(DefenceManager::instance->dfOnOff);
}

// Through the first night and morning, hints, messages and bubbles come and go by the clock.
TEST_F(MissionsTest, NothingSaidInTheIntroLiesOnAnythingElseSaidOrUnderTheWayHome) {
  play("boot");
  for (int screen = 0; screen < 8; ++screen) play("tap IntroOpen");
  // A set, so a fault that lasts for many ticks is listed once. Looking at each tick also catches
  // what shows only for a moment.
  std::set<std::string> faults;
  for (int64_t tick = ticksIn(130); tick > 0; --tick) {
    playtest().tick();
    std::ranges::move(inspectSaying(scene()), std::inserter(faults, faults.end()));
  }
  EXPECT_THAT(faults, testing::IsEmpty());
  // Shows that the 130 seconds did reach past the end of the intro.
  EXPECT_FALSE(tutorial().introing);
}

// The play buttons come back a moment before the intro ends. In that moment the ways into a night are grey and begin
// none, for the night would be taken for the intro's, which has no way home; a press after it begins one that the hero
// can leave.
TEST_F(MissionsTest, ANightBegunAsTheIntroEndsCanBeLeft) {
  // Reads a new dump at each call. The map sorts by name, which fixes the order that ElementsAre
  // expects, and a button missing from the dump is missing here too and fails the check.
  const auto interactable = [this] {
    std::map<std::string, bool> found;
    for (const Data& control : Data::parse(dump(), "dump")["controls"].items()) {
      const std::string name = control["name"].asString();
      if (name == "DFButtonSet" || name == "DFStart") found[name] = control["interactable"].asBool();
    }
    return found;
  };
  play("boot");
  for (int screen = 0; screen < 8; ++screen) play("tap IntroOpen");
  play("until DFButtonSet 170");
  EXPECT_THAT(interactable(),
              testing::ElementsAre(testing::Pair("DFButtonSet", false), testing::Pair("DFStart", false)));
  // Both taps fall on grey buttons and must begin nothing; the second that follows outlasts the
  // grey moment.
  play("tap DFButtonSet\ntap DFStart\nwait 1");
  EXPECT_FALSE(DefenceManager::instance->dfOnOff);
  EXPECT_THAT(interactable(), testing::ElementsAre(testing::Pair("DFButtonSet", true), testing::Pair("DFStart", true)));
  play("tap DFButtonSet\nwait 4\ntap HomeTown\nwait 4");
  EXPECT_FALSE(DefenceManager::instance->dfOnOff);
}

TEST_F(MissionsTest, TheBackKeyAsksAboveTheStory) {
  // Cancel must close only the question: the story's text is still there behind it.
  play("boot\nback\ntap \"Cancel\"\nnosee \"Exit Game\"\nsee \"regular office worker\"");
}

TEST_F(MissionsTest, AnIntroThatWasKilledStartsOverAndEnds) {
  const auto readStory = [this] {
    play("boot");
    for (int screen = 0; screen < 8; ++screen) play("tap IntroOpen");
  };
  readStory();
  // Killed partway, after the story but before GameStartAlready is set, so the next boot must show
  // all eight screens again.
  play("until \"So... What's all this?\" 120\nkill");
  readStory();
  play("until MissonStart 170\nexpect GameStartAlready == 1\ntap UpgradeScreenOpen\nsee \"Black Cat\"");
}

TEST_F(MissionsTest, TheGuidedStartGoesOutToAStageAndBack) {
  play("boot");
  // Hides the story and starts the guided part directly, without the eight taps that the other
  // intro tests need.
  tutorial().introScreen->setActive(false);
  tutorial().StartIntro();
  for (int step = 0; step < 5; ++step) play("tap TutoEnter");
  play("wait 8");
  EXPECT_EQ(StageManager::instance->curStageId, 1);
  for (int step = 0; step < 4; ++step) play("tap TutoEnter");
  // The prompt stays away during the fight and must return within 36 seconds. This way of starting
  // ends with GameStartAlready at 2, not 1.
  play("nosee TutoEnter\nuntil TutoEnter 36\ntap TutoEnter\nwait 8\nexpect GameStartAlready == 2");
  EXPECT_EQ(StageManager::instance->curStageId, kHomeMap);
}

}  // namespace
}  // namespace vigil
