#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "stages_fixture.h"

namespace vigil {
namespace {

class TownView : public StagesTest {
 protected:
  Vec2 view() { return scene().camera().object().position(); }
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

}  // namespace
}  // namespace vigil
