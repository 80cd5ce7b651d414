#include <array>
#include <set>
#include <string>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "platform/data.h"
#include "stages_fixture.h"

namespace vigil {
namespace {

using FieldView = StagesTest;

// Across, from the middle of the view in units: within the first a portal stands clear of the side buttons, beyond the
// second it lies past the screen's edge.
constexpr float kClearOfButtons = 3.9f, kPastTheEdge = 6.2f;

TEST_F(FieldView, ASidePortalIsNeverHalfUnderTheButtonsAsTheHeroWalksToItAndBack) {
  boot("set DfLevel 101");
  startDefence();
  const Object& portal = *defence().dfEnemyPortals[1];
  ASSERT_GT(portal.position().x, 10);
  PlayerFSM& hero = *UnitManager::instance->playerObj->get<PlayerFSM>();
  for (const float goal : {portal.position().x - 1.5f, 0.f}) {
    for (int step = 0; step < 200; ++step) {
      hero.MoveTo({goal, portal.position().y});
      const float offset = portal.position().x - scene().camera().object().position().x;
      ASSERT_TRUE(offset <= kClearOfButtons || offset >= kPastTheEdge) << "at step " << step << ", " << offset;
      play("wait 0.02");
    }
  }
}

// From the middle of the view, in units, on a canvas 10.8 by 19.2: the inner edges of the side buttons, of the top
// bar, of the tab bar and of AUTO; and how far a crystal reaches above its spot, with its health bar, below and across.
constexpr float kColumns = 4.08f, kTopBar = 8.36f, kTabBar = 7.98f, kAutoLeft = 1.62f;
constexpr float kHalfWidth = 5.4f, kHalfHeight = 9.6f;
constexpr float kCrystalTop = 2.92f, kCrystalFoot = 0.27f, kCrystalHalf = 1.1f;

TEST_F(FieldView, TheGoldDungeonsCrystalsAreNeverUnderTheDisplayAsTheHeroGoesUpAndBack) {
  boot("set DfLevel 40");
  startDefence();
  play("tap GoOffensePortal\ntap GoOffense\nwait 2");
  const Object& home = *defence().cur_crystal;
  const std::array nests{defence().cur_red_crystal, defence().cur_red_crystal01};
  PlayerFSM& hero = *UnitManager::instance->playerObj->get<PlayerFSM>();
  for (const float goal : {nests[0]->position().y - 1, home.position().y + 1}) {
    for (int step = 0; step < 400; ++step) {
      hero.MoveTo({step % 100 < 50 ? -2.f : 2.f, goal});
      const Vec2 view = scene().camera().object().position();
      const Vec2 down = home.position() - view;
      const bool homeClear = std::abs(down.x) + kCrystalHalf <= kAutoLeft && -down.y + kCrystalFoot <= kTabBar;
      ASSERT_TRUE(homeClear || -down.y - kCrystalTop >= kHalfHeight)
          << "at step " << step << ", " << down.x << "," << down.y;
      for (const Object* nest : nests) {
        const Vec2 up = nest->position() - view;
        const bool clear = std::abs(up.x) + kCrystalHalf <= kColumns && up.y + kCrystalTop <= kTopBar;
        const bool gone = up.y - kCrystalFoot >= kHalfHeight || std::abs(up.x) - kCrystalHalf >= kHalfWidth;
        ASSERT_TRUE(clear || gone) << "at step " << step << ", " << up.x << "," << up.y;
      }
      play("wait 0.02");
    }
  }
}

TEST_F(FieldView, WalkingSouthFromTheSquareAndBackLeavesNothingOfTheTownHalfUnderTheTopBar) {
  // On the canvas: where the top bar ends.
  constexpr float kTopBarEnd = 124;
  const std::set<std::string> portalsAndFolk{"TimeAttOpen",   "BossLevelOpen",    "MissonScreenOpen", "RedPortalOpen",
                                             "MixScreenOpen", "GambleScreenOpen", "DFStart"};
  const std::set<std::string> theirNames{"Time Attack", "Boss Dungeon",   "Ria", "Roy", "Synthesis",
                                         "Bongba",      "Crystal Defense"};
  boot();
  PlayerFSM& hero = *UnitManager::instance->playerObj->get<PlayerFSM>();
  for (const float goal : {-20.f, -2.f}) {
    for (int step = 0; step < 300; ++step) {
      hero.MoveTo({0, goal});
      play("wait 0.05");
      const Data shown = Data::parse(dump(), "dump");
      const auto check = [&](const char* list, const char* key, const std::set<std::string>& names) {
        for (const Data& item : shown[list].items()) {
          if (!names.contains(item[key].asString())) continue;
          const float top = item["rect"].at(1).asFloat(), bottom = top + item["rect"].at(3).asFloat();
          EXPECT_TRUE(top >= kTopBarEnd || bottom <= 0) << item[key].asString() << " at step " << step << ", " << top;
        }
      };
      check("controls", "name", portalsAndFolk);
      check("labels", "text", theirNames);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace vigil
