/*
 * Checks how colliders move, block and report each other, and what a ray finds, in an otherwise
 * empty scene. The tests place colliders, move them by a push, by setPosition or not at all, and
 * let ticks pass where the physics has to act. A tick lasts 0.02 seconds, so 50 of them make one
 * second.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/engine_fixture.h"

namespace vigil {
namespace {

using testing::ElementsAre;

class PhysicsTest : public EngineTest {
 protected:
  Collider& ball(Vec2 place, bool trigger = false) {
    return scene().add("Ball", place).add<Collider>(Collider::Shape{0.5f, {}, {}, trigger, Collider::Motion::Free});
  }

  void walk(Collider& walker, Vec2 goal) { walker.setPosition(moveTowards(walker.position(), goal, 3 * kTick)); }
};

TEST_F(PhysicsTest, APushOf150MovesThreeUnitsASecond) {
  Collider& shot = ball({}, true);
  shot.push({150, 0});
  ticks(50);
  EXPECT_NEAR(shot.position().x, 3, 1e-3);
}

TEST_F(PhysicsTest, WalkersStopAtWallsAndPinnedBodiesButMayJumpThem) {
  scene().add("Wall", {3, 0}).add<Collider>(Collider::Shape{.box = {2, 2}});
  Collider& post = ball({2.5f, 5});
  post.pinned = true;
  Collider &first = ball({0, 0}), &second = ball({0, 5});
  // 200 ticks at 3 units a second would cover 12 units, more than the 9 to the goal, so only an
  // obstacle can stop a walker. The wall's near side is at 3 - 1 = 2, which holds a ball of radius
  // 0.5 at 1.5; the post's centre at 2.5 keeps the other ball's centre 1 away, also at 1.5.
  for (int tick = 0; tick < 200; ++tick) {
    walk(first, {9, 0});
    walk(second, {9, 5});
    ticks(1);
  }
  EXPECT_NEAR(first.position().x, 1.5f, 0.05);
  EXPECT_NEAR(second.position().x, 1.5f, 0.05);
  EXPECT_EQ(post.position(), (Vec2{2.5f, 5}));
  first.setPosition({9, 0});
  ticks(2);
  EXPECT_EQ(first.position(), (Vec2{9, 0}));
}

TEST_F(PhysicsTest, AColliderThatIsSwitchedWhileItOverlapsEntersAnew) {
  Object& area = scene().add("Area");
  area.add<Collider>(Collider::Shape{.radius = 2, .trigger = true});
  const Listener& listener = area.add<Listener>();
  Collider& visitor = ball({});
  ticks(3);
  visitor.setTrigger(true);
  ticks(3);
  // Each switch is followed by ticks, since contacts are compared after the physics has run.
  visitor.setEnabled(false);
  ticks(3);
  visitor.setEnabled(true);
  ticks(3);
  visitor.setActive(false);
  ticks(3);
  EXPECT_THAT(listener.heard, ElementsAre("enter", "exit", "enter", "exit", "enter", "exit"));
}

TEST_F(PhysicsTest, ARayHitsWhatItStartsInFirst) {
  Collider &ahead = ball({1.2f, 0}), &around = ball({0, 0});
  ball({-1.2f, 0});
  // The ray runs from 0.3 to 0.8. It starts inside the ball that spans -0.5 to 0.5 and reaches the
  // one that begins at 0.7; the third ball lies behind it. Without a direction, only what holds
  // the starting point is hit.
  EXPECT_THAT(scene().physics().rayCast({0.3f, 0}, {1, 0}, 0.5f), ElementsAre(&around, &ahead));
  EXPECT_THAT(scene().physics().rayCast({}, {}, 0.5f), ElementsAre(&around));
}

}  // namespace
}  // namespace vigil
