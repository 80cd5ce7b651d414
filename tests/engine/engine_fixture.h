// An empty scene on a simulated device, for tests of the engine itself.
#pragma once

#include "support/playtest_fixture.h"

namespace vigil {

class EngineTest : public PlaytestFixture {
 protected:
  EngineTest() : PlaytestFixture({[](Engine& engine) { engine.addScene("Game", [](Scene&) {}); }}) { play("launch"); }

  void ticks(int count) {
    while (count-- > 0) playtest().tick();
  }
};

// Writes down what the engine tells it.
class Listener : public Component {
 public:
  std::vector<std::string> heard;

  void onAnimationEvent(std::string_view name) override { heard.emplace_back(name); }
  void onTriggerEnter(Collider&) override { heard.emplace_back("enter"); }
  void onTriggerExit(Collider&) override { heard.emplace_back("exit"); }
};

}  // namespace vigil
