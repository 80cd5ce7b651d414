#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/party/unit_manager.h"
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

}  // namespace
}  // namespace vigil
