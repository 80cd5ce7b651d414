/*
 * Checks the life of objects, components and routines in a scene: when routines start, wait and
 * end, what hiding and destroying do to a whole tree, and how start-ups, transforms and animation
 * events behave. The tests build small trees, change them and advance the simulated device tick by
 * tick. Some effects must show at once and others are looked for after a tick, so the place of
 * each ticks call is part of what is tested.
 */
#include <gmock/gmock.h>

#include "engine/engine_fixture.h"
#include "engine/graphics/animator.h"

namespace vigil {
namespace {

using SceneTest = EngineTest;
using testing::ElementsAre;

// Counts before its first wait, so a start shows at once. With 0.1 seconds, or 5 ticks, 50 ticks
// add 10 to that first 1 and give 11.
Routine countEvery(float time, int* count) {
  for (;;) {
    ++*count;
    co_await seconds(time);
  }
}

Routine hideAndGoOn(Object* object, int* steps) {
  co_await nextTick();
  object->setActive(false);
  ++*steps;
  co_await nextTick();
  ++*steps;
}

// No wait is shorter than one tick, even for zero or a negative time, and a part of a tick counts
// as a whole: 0.03 / 0.02 = 1.5 gives 2. Float error must not add a tick: 0.1f is stored slightly
// above 0.1 and still gives 5.
TEST(Wait, IsAWholeNumberOfTicks) {
  const std::pair<float, int64_t> cases[] = {{0, 1},    {-3, 1},    {0.02f, 1},  {0.03f, 2},
                                             {0.1f, 5}, {1.3f, 65}, {600, 30000}};
  for (const auto& [time, expected] : cases) EXPECT_EQ(seconds(time).ticks, expected) << time;
}

TEST_F(SceneTest, ARoutineBeginsAtOnceAndEndsForGoodWhenAParentIsHidden) {
  Object& parent = scene().add("Parent");
  Component& child = parent.addChild("Child").add<Component>();
  int count = 0;
  child.start(countEvery(0.1f, &count));
  EXPECT_EQ(count, 1);
  ticks(50);
  EXPECT_EQ(count, 11);

  parent.setActive(false);
  // Started under a hidden parent, the routine does not even take its first step, and showing the
  // parent again revives neither this one nor the earlier one. The count therefore stays at 11.
  child.start(countEvery(0.1f, &count));
  parent.setActive(true);
  ticks(50);
  EXPECT_EQ(count, 11);
  EXPECT_EQ(scene().scheduler().count(), 0u);
}

TEST_F(SceneTest, ARoutineThatHidesItsOwnObjectRunsOnToItsNextWait) {
  Object& object = scene().add("Shy");
  int steps = 0;
  object.add<Component>().start(hideAndGoOn(&object, &steps));
  ticks(5);
  // One step and not two: the line after setActive(false) still runs, but the wait that follows is
  // never resumed.
  EXPECT_EQ(steps, 1);
}

TEST_F(SceneTest, AnOldIdDoesNotStopTheRoutineThatTookItsPlace) {
  Component& host = scene().add("Host").add<Component>();
  const RoutineId old = host.after(0, [] {});
  ticks(1);
  bool ran = false;
  host.after(0, [&] { ran = true; });
  // The first routine has ended by now and its place may have been given to the second. An id must
  // therefore stand for one routine and not just for a place, or this call would stop the wrong
  // one.
  host.stop(old);
  ticks(1);
  EXPECT_TRUE(ran);
}

TEST_F(SceneTest, HandlesEmptyAtOnceWhenAnAncestorIsDestroyed) {
  const size_t before = scene().objectCount();
  Object& parent = scene().add("Parent");
  const Handle<Component> handle = &parent.addChild("Child").add<Component>();
  parent.destroy();
  // Checked without a tick in between: the handle is empty as soon as destroy returns, and using
  // it throws instead of reaching a dead component. The object count is compared only after a
  // tick.
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->position(), std::logic_error);
  ticks(1);
  EXPECT_EQ(scene().objectCount(), before);
}

// Runs any action from within onDisable, so that a test can alter the tree while it is being
// hidden.
struct WhenHidden : Component {
  explicit WhenHidden(std::function<void()> action) : action(std::move(action)) {}
  void onDisable() override { action(); }
  std::function<void()> action;
};

TEST_F(SceneTest, AllOfAHiddenTreeStopsWhateverItsComponentsDoOnHearingOfIt) {
  using Meddling = void (*)(Object & first, Object & second);
  const std::pair<const char*, Meddling> cases[] = {
      {"hides a sibling", [](Object&, Object& second) { second.setActive(false); }},
      {"leaves its parent", [](Object& first, Object&) { first.setParent(nullptr); }},
      {"destroys itself", [](Object& first, Object&) { first.destroy(); }},
      {"destroys a sibling", [](Object&, Object& second) { second.destroy(); }},
      {"destroys its parent", [](Object& first, Object&) { first.parent()->destroy(); }},
  };
  for (const auto& [name, meddle] : cases) {
    Object& parent = scene().add("Parent");
    Object &first = parent.addChild("First"), &second = parent.addChild("Second");
    // The action runs in the midst of parent.setActive(false) below. Whatever it moves, hides or
    // destroys, the walk through the tree must still reach the second child and end its routine.
    first.add<WhenHidden>([&, meddle = meddle] { meddle(first, second); });
    int count = 0;
    Component& host = second.add<Component>();
    const RoutineId routine = host.start(countEvery(1, &count));
    parent.setActive(false);
    EXPECT_FALSE(host.isRunning(routine)) << name;
    // Stopping a routine that has already ended must do no harm, also in the cases that have just
    // destroyed its object.
    host.stop(routine);
  }
}

TEST_F(SceneTest, WhatIsHungOnADestroyedObjectGoesWithIt) {
  Object &gone = scene().add("Gone"), &survivor = scene().add("Survivor");
  gone.destroy();
  const Handle<Object> made = &gone.addChild("Made"), moved = &scene().add("Moved");
  moved->setParent(&gone);
  gone.setParent(&survivor);
  EXPECT_FALSE(made);
  EXPECT_FALSE(moved);
  EXPECT_TRUE(survivor.children().empty());
}

struct Starter : Manager<Starter> {
  Starter(int rank, std::vector<int>& log) : rank(rank), log(log) {}
  int startOrder() const override { return rank; }
  void onStart() override { log.push_back(rank); }
  int rank;
  std::vector<int>& log;
};

TEST_F(SceneTest, StartUpsRunOnceInTheirOrderAndManagersLeaveWithTheScene) {
  std::vector<int> log;
  Object& late = scene().add("Late");
  late.setActive(false);
  // Added as 2 then -1 but logged as -1 then 2, since the lower startOrder goes first. The hidden
  // object's -5 comes last in spite of its rank, because its start waits until it is first shown;
  // showing it a second time adds nothing.
  for (const int rank : {2, -1}) scene().add("Early").add<Starter>(rank, log);
  late.add<Starter>(-5, log);
  for (const bool shown : {false, true, false, true}) {
    late.setActive(shown);
    ticks(1);
  }
  EXPECT_THAT(log, ElementsAre(-1, 2, -5));
  // The first manager added stays the instance; those added later do not replace it.
  EXPECT_EQ(Starter::instance->rank, 2);
  scene().load("Game");
  ticks(1);
  EXPECT_EQ(Starter::instance, nullptr);
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPosition) {
  Object& parent = scene().add("Parent", {3, 1});
  parent.setScale(2);
  parent.setRotation(90);
  Object& child = scene().add("Child", {3, 5});
  child.setParent(&parent);
  EXPECT_LT(distance(child.position(), {3, 5}), 1e-5);
  // The child is 4 above the parent. Halved by the scale of 2 and turned back by 90 degrees, (0,
  // 4) becomes (2, 0).
  EXPECT_LT(distance(child.localPosition(), {2, 0}), 1e-5);
}

TEST_F(SceneTest, AClipRaisesItsEventsOnceALoopAtAnySpeedHoweverOftenItIsAskedFor) {
  for (const float speed : {0.5f, 1.f, 130.f}) {
    Object& fighter = scene().add("Fighter");
    Animator& animator = fighter.add<Animator>();
    const Listener& listener = fighter.add<Listener>();
    animator.speed = speed;
    for (int tick = 0; tick < 100; ++tick) {
      animator.play("UAttAniWalkerSwing");
      ticks(1);
    }
    // 100 ticks are 2 seconds, so the expected counts are 1, 2 and 260. At speed 130 a single tick
    // spans 2.6 loops and has to raise the event for each one passed. Asking for the same clip
    // every tick must not restart it.
    EXPECT_EQ(std::ranges::count(listener.heard, "AttCalcurate"), int(2 * speed)) << speed;
    animator.play("UDeadAniWalker");
    ticks(500);
    EXPECT_EQ(std::ranges::count(listener.heard, "Dead"), 1) << speed;
  }
}

}  // namespace
}  // namespace vigil
