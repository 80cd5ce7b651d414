// The fixture for tests of the real game. After play("boot") the managers are there to be called:
//
//   play("set goldcost 500\nboot");
//   ...
//   play("wait 2");
//   EXPECT_EQ(saved("goldcost"), 380);
#pragma once

#include <fmt/format.h>

#include "playtest/real_game.h"
#include "support/playtest_fixture.h"

namespace vigil {

class GameTest : public PlaytestFixture {
 protected:
  GameTest() : PlaytestFixture(realGame()) {}

  // `save` is lines of `set`.
  void bootPastStory(const std::string& save = {}) { play("set GameStartAlready 1\n" + save + "\nboot"); }
  // A point of the field as a script's target.
  static std::string onField(Vec2 point) { return fmt::format("world:{},{}", point.x, point.y); }
};

}  // namespace vigil
