#include "player/hands.h"

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/widget.h"
#include "game/combat/party/unit_manager.h"
#include "playtest/saves.h"
#include "playtest/view.h"
#include "support/game_test.h"

namespace vigil {
namespace {

using HandsTest = GameTest;

// Sent towards a townsperson or a portal, the hero walks up to it: the tap that sends him lands on the ground before
// it, rather than on it, where it would open its screen or be refused.
TEST_F(HandsTest, ATapTowardsSomethingOnTheFieldLandsOnTheGroundBeforeIt) {
  play(saveScript("late") + "boot");
  for (const char* target : {"MixScreenOpen", "GambleScreenOpen", "DFStart"}) {
    const Vec2 place = scene().camera().canvasToWorld(View(scene()).locate({Target::Kind::Control, target, {}}));
    const Object& hero = *UnitManager::instance->playerObj;
    const float before = distance(hero.position(), place);
    Hands hands(playtest());
    EXPECT_TRUE(hands.tapField(place)) << target;
    hands.wait(3);
    EXPECT_LT(distance(hero.position(), place), before - 0.5f) << target;
    EXPECT_TRUE(hands.shows("DFButtonSet")) << target << " opened a screen";
  }
}

}  // namespace
}  // namespace vigil
