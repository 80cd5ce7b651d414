/*
 * Turns taps and drags at points of the field into orders, and checks that the fighters obey while
 * buttons keep their taps to themselves.
 */
#include <fmt/format.h>

#include "fight_fixture.h"
#include "game/combat/fighters/tags.h"

namespace vigil {
namespace {

class TouchTest : public FightTest {
 protected:
  // Replaces the fixture's own set-up with a plain boot past the story.
  void SetUp() override { bootPastStory(); }
};

TEST_F(TouchTest, ATapOnTheGroundSendsTheHeroThereButOneOnAButtonDoesNot) {
  const Vec2 start = hero().position();
  play("tap MainScreenOpen\ntap MainScreenOpen\nwait 1");
  EXPECT_LT(distance(hero().position(), start), 0.3f);
  const Vec2 goal = start + Vec2{-0.5f, -2};
  play("tap " + onField(goal) + "\nwait 2");
  EXPECT_LT(distance(hero().position(), goal), 0.3f);
}

TEST_F(TouchTest, AGuardianDraggedOntoAPostStaysThere) {
  UnitFSM& member = recruit(kCat);
  play("wait 1\ntap HoldONOff\nwait 1");
  const Vec2 post = scene().findWithTag(tag::kHoldPost)->position(), from = hero().position() + Vec2{0, -1.6f};
  member.setPosition(from);
  play("drag " + onField(from) + " " + onField(post));
  EXPECT_TRUE(member.holdOn);
  play("tap HoldONOff");
  // The hero walks off, and a guardian that still followed him would leave the post.
  hero().setPosition({0, -12});
  play("wait 3");
  EXPECT_EQ(member.position(), post);
}

}  // namespace
}  // namespace vigil
