#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rig.h"
#include "engine/graphics/visual.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "scenes/combat/figure.h"
#include "scenes/kit/display_covers.h"
#include "stages_fixture.h"

namespace vigil {
namespace {

class TownView : public StagesTest {
 protected:
  Vec2 view() { return scene().camera().object().position(); }

  // As it is drawn, on the canvas.
  Rect drawn(const Object& figure) {
    const Rig& rig = *figure.get<Rig>();
    return (scene().camera().worldToCanvas() * pixelsToWorld(figure, 1, rig.flipX) *
            Transform::of({}, {Figure::kScale, Figure::kScale}))
        .boundsOf(rig.art().bounds);
  }
};

// Once the view has come to rest over an idle town it stays exactly where it is, so that nothing worked out from
// where it stands needs working out again.
TEST_F(TownView, OverAnIdleTownTheViewHoldsStill) {
  boot();
  play("wait 3");
  const Vec2 rest = view();
  for (int tick = 0; tick < 250; ++tick) {
    play("wait 0.02");
    ASSERT_EQ(view(), rest) << "at tick " << tick;
  }
}

// From a new player's first morning on, through the townsfolk's chatter and the companion's, the companion stands
// beside the hero, neither of them in front of the other, and both in view.
TEST_F(TownView, AtHomeTheCompanionStandsBesideTheHero) {
  play(
      "boot\ntap IntroOpen\ntap IntroOpen\ntap IntroOpen\ntap IntroOpen\nwait 2\n"
      "tap IntroOpen\ntap IntroOpen\ntap IntroOpen\ntap IntroOpen\nuntil MissonReward 180\nwait 1.5\n"
      "tap MissonReward");
  const Object& hero = *UnitManager::instance->playerObj;
  const UnitFSM& companion = *UnitManager::instance->companion;
  const Rect canvas{0, 0, scene().engine().canvasSize().x, scene().engine().canvasSize().y};
  const auto inView = [&](const Rect& at) {
    return at.x >= 0 && at.y >= 0 && at.right() <= canvas.w && at.bottom() <= canvas.h;
  };
  int standing = 0;
  for (int look = 0; look < 240; ++look) {
    play("wait 0.5");
    if (companion.currentState != FighterFSM::State::Idle) continue;
    ++standing;
    const Vec2 his = hero.position(), hers = companion.object().position();
    const std::string where =
        fmt::format("hero at {},{}, companion at {},{}, look {}", his.x, his.y, hers.x, hers.y, look);
    ASSERT_LE(std::abs(his.y - hers.y), 0.5f) << where;
    ASSERT_FALSE(drawn(hero).overlaps(drawn(companion.object()))) << where;
    ASSERT_TRUE(inView(drawn(hero)) && inView(drawn(companion.object()))) << where;
  }
  EXPECT_GT(standing, 120);
}

// Walking east across the square at the crystal's height, back west, and east again to stop by its side, the hero
// is in view and clear of the side columns at every step, in every language: the view cuts straight from the square
// to a view that stands aside, never through one without him.
class TownWalk : public TownView, public testing::WithParamInterface<const char*> {};

TEST_P(TownWalk, TheHeroIsClearOfTheSideColumnsAsHeWalksEastAndBack) {
  options.language = GetParam();
  boot();
  PlayerFSM& walker = *UnitManager::instance->hero;
  const Object& hero = walker.object();
  const Rect canvas{0, 0, scene().engine().canvasSize().x, scene().engine().canvasSize().y};
  for (const Vec2 goal : {Vec2{0, 0}, Vec2{9, 0}, Vec2{0, 0}, Vec2{4.4f, 0}}) {
    for (int step = 0; step < 300; ++step) {
      walker.MoveTo(goal);
      play("wait 0.02");
      const Rect his = drawn(hero);
      const std::string where = fmt::format("going to {}, at {},{}, drawn at {},{} to {},{}", goal.x, hero.position().x,
                                            hero.position().y, his.x, his.y, his.right(), his.bottom());
      ASSERT_TRUE(his.x >= 0 && his.right() <= canvas.w) << where;
      for (const Rect& part : Display::of(scene()).measured().above) ASSERT_FALSE(part.overlaps(his)) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TownWalk, testing::Values("en", "ko", "ja"));

}  // namespace
}  // namespace vigil
