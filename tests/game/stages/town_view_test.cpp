#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rig.h"
#include "engine/graphics/visual.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/widget.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/stages/modes/battlefield.h"
#include "playtest/saves.h"
#include "playtest/view.h"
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

// A field stage leaves the town where it is, so the view comes home from one by a jump. Wherever the hero went there,
// home again the view starts as it did before he left: each time, the same view of the square.
TEST_F(TownView, HomeFromAFieldStageTheViewIsTheSameEachTime) {
  boot();
  play("wait 3");
  const Vec2 home = view();
  for (const Vec2 went : {Vec2{-6, 4}, Vec2{7, -5}}) {
    enterStage(1);
    battlefield::dismissEnemies();
    battlefield::placeHero(went);
    play("wait 2");
    stages().HomeTown();
    play("wait 4");
    EXPECT_LT(distance(view(), home), 0.05f) << "after " << went.x << "," << went.y;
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

// A player walks the hero across the whole town, tapping the ground ahead of him: along every row of the square, down
// each road to the map's edge and back, and from the east of the square down its south-eastern corner. In every tick
// his figure is wholly in sight, clear of the display; on each straight leg the view never moves back against his walk,
// and moves up or down along a row at most once.
class TownWalk : public GameTest, public testing::WithParamInterface<std::tuple<const char*, const char*>> {
 protected:
  struct Leg {
    Vec2 to;
    bool counted = true;  // a straight leg; else one that only takes him to the next
  };
  struct Counts {
    int hidden = 0, back = 0, upOrDown = 0;
  };
  // A move of the view is a run of ticks in which it goes one way, and counts once it has gone a pixel: the jostling
  // of the crowd moves him, and the view with him, by less than that.
  struct Run {
    float gone = 0;
    bool counted = false;
    void step(float by, int& moves) {
      if (by == 0 || (gone != 0 && (by > 0) != (gone > 0))) *this = {};
      gone += by;
      if (counted || std::abs(gone) < 0.01f) return;
      ++moves;
      counted = true;
    }
  };

  const Object& hero() { return *UnitManager::instance->playerObj; }
  Vec2 view() {
    const Vec2 canvas = scene().engine().canvasSize();
    return scene().camera().canvasToWorld(canvas / 2);
  }

  // As it is drawn, facing the way he faces, on the canvas.
  Rect drawn() {
    const Rig& rig = *hero().get<Rig>();
    return (scene().camera().worldToCanvas() * pixelsToWorld(hero(), 1, rig.flipX) *
            Transform::of({}, {Figure::kScale, Figure::kScale}))
        .boundsOf(rig.art().bounds);
  }

  // Looked at after every tick.
  void look() {
    if (!playtest().running() || scene().name() != "Game" || !UnitManager::instance) return;
    const DisplayCovers covers = Display::of(scene()).measured();
    const Rect his = drawn();
    const Rect& sight = covers.inSight;
    const bool inSight =
        his.x >= sight.x && his.y >= sight.y && his.right() <= sight.right() && his.bottom() <= sight.bottom();
    if (!inSight || std::ranges::any_of(covers.interface, [&](const Rect& part) { return part.overlaps(his); }))
      ++counts_.hidden;
    const Vec2 moved = view() - std::exchange(lastView_, view());
    const Vec2 walked = hero().position() - std::exchange(lastStep_, hero().position());
    const float along = moved.x * heading_.x + moved.y * heading_.y;
    // Back along the way, unless he himself is jostled back too.
    back_.step(along < 0 && walked.x * heading_.x + walked.y * heading_.y >= 0 ? along : 0, counts_.back);
    across_.step(moved.x * heading_.y - moved.y * heading_.x, counts_.upOrDown);
  }

  // The farthest point ahead of him, at most three units on, that a finger can tap on bare ground; beside his way where
  // someone or something to be tapped stands on it.
  std::optional<Vec2> ahead(Vec2 to) {
    const Vec2 from = hero().position();
    const float left = distance(from, to);
    const Vec2 side{-(to.y - from.y) / left, (to.x - from.x) / left};
    for (const float aside : {0.f, 1.f, -1.f, 1.8f, -1.8f}) {
      for (const float step : {3.f, 2.5f, 2.f, 1.5f, 1.f, 0.6f, 0.3f}) {
        const Vec2 point = lerp(from, to, std::min(step, left) / left) + side * aside;
        const Target target{.kind = Target::Kind::FieldPoint, .text = onField(point), .point = point};
        try {
          const Vec2 touch = View(scene()).reach(target);
          // Coins lie about the late town, and a player picks up one in his way.
          for (int coins = 0; coins < 3 && isCoin(scene().screen().hitTest(touch)); ++coins)
            play("tap " + onField(point));
          if (const Widget* hit = scene().screen().hitTest(touch)) {
            refused_ = onField(point) + " is on " + hit->object().name;
            continue;
          }
          return point;
        } catch (const std::runtime_error& refused) {
          refused_ = refused.what();
        }
      }
    }
    return std::nullopt;
  }

  static bool isCoin(const Widget* hit) { return hit && hit->object().name == "TouchGold"; }

  Counts walk(const Leg& leg) {
    const Vec2 from = hero().position();
    // A straight leg runs along a row or a road, whatever the little way off it that he starts.
    const Vec2 way = leg.to - from;
    heading_ = !leg.counted                        ? way / distance(leg.to, from)
               : std::abs(way.x) > std::abs(way.y) ? Vec2{std::copysign(1.f, way.x), 0}
                                                   : Vec2{0, std::copysign(1.f, way.y)};
    counts_ = {};
    lastView_ = view();
    lastStep_ = hero().position();
    back_ = across_ = {};
    for (int taps = 0; distance(hero().position(), leg.to) > 0.2f; ++taps) {
      const auto point = ahead(leg.to);
      if (!point || taps == 150) {
        ADD_FAILURE() << "no way on from " << hero().position().x << "," << hero().position().y << " after " << taps
                      << " taps: " << refused_;
        break;
      }
      play("tap " + onField(*point));
      // Tapped again as he nears the point, or once he stops short of it.
      for (int wait = 0; wait < 40 && distance(hero().position(), *point) > 0.8f; ++wait) play("wait 0.02");
    }
    play("wait 0.5");
    return counts_;
  }

 private:
  Counts counts_;
  Vec2 heading_, lastView_, lastStep_;
  Run back_, across_;
  std::string refused_;
};

TEST_P(TownWalk, TheHeroIsInSightAndTheViewMovesOnlyWithHim) {
  const auto [language, save] = GetParam();
  options.language = language;
  bootPastStory(std::string(save) == "late" ? saveScript("late") : "");
  playtest().afterCommit = [this] { look(); };
  // First the way to where the view once lost him, south-east of the square.
  std::vector<Leg> legs{{{4.1f, -2}, false}, {{12, -2}},         {{12, -5.5f}},       {{12, -2}},
                        {{4, -2}, false},    {{4, -5.5f}},       {{4, -2}},           {{4.4f, 0}, false},
                        {{19.5f, 0}},        {{4.4f, 0}},        {{-4.4f, 0}, false}, {{-17.8f, 0}},
                        {{-4.4f, 0}},        {{0.6f, 5}, false}, {{0.6f, 23.5f}},     {{0.6f, 5}},
                        {{0.6f, -5}, false}, {{0.6f, -23.5f}},   {{0.6f, -5}}};
  for (const float y : {4.4f, 3.f, 1.6f, 0.f, -1.4f, -2.8f, -4.4f})
    legs.insert(legs.end(), {{{-8, y}, false}, {{8, y}}, {{-8, y}}});
  for (const Leg& leg : legs) {
    const Vec2 from = hero().position();
    const Counts counts = walk(leg);
    const std::string where =
        fmt::format("{} save, from {:.1f},{:.1f} to {},{}: hidden in {} ticks, back {}, across {}", save, from.x,
                    from.y, leg.to.x, leg.to.y, counts.hidden, counts.back, counts.upOrDown);
    EXPECT_EQ(counts.hidden, 0) << where;
    if (!leg.counted) continue;
    EXPECT_EQ(counts.back, 0) << where;
    EXPECT_LE(counts.upOrDown, 1) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSaves, TownWalk,
                         testing::Combine(testing::Values("en", "ko", "ja"), testing::Values("new", "late")));

}  // namespace
}  // namespace vigil
