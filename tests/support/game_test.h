// The fixture for tests of the real game. After play("boot") the managers are there to be called:
//
//   play("set goldcost 500\nboot");
//   ...
//   play("wait 2");
//   EXPECT_EQ(saved("goldcost"), 380);
#pragma once

#include "playtest/real_game.h"
#include "support/playtest_fixture.h"

namespace vigil {

class GameTest : public PlaytestFixture {
 protected:
  GameTest() : PlaytestFixture(realGame()) {}
};

}  // namespace vigil
