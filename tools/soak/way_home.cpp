#include "soak/way_home.h"

#include <fmt/format.h>

#include <map>
#include <regex>

#include "engine/widgets/button.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "playtest/simulator.h"
#include "playtest/view.h"

namespace vigil::soak {
namespace {

// Long enough for the opening story and its night, which cannot be left.
constexpr double kLongestWay = 400;
constexpr const char* kOnTabBar = "MainScreenOpen";

using Controls = std::map<std::string, Vec2>;

Controls withinReach(Simulator& game) {
  const View view(game.scene());
  Controls controls;
  for (Button* control : view.controls()) {
    const auto point = view.touchPoint(*control);
    if (point && control->interactable) controls[control->object().name] = *point;
  }
  return controls;
}

bool isHome(const Controls& controls) {
  const StageManager* travel = StageManager::instance;
  return travel && travel->curStageId == kHomeMap && !DefenceManager::instance->dfOnOff &&
         !travel->blackScreen->activeSelf() && controls.contains(kOnTabBar);
}

// The player looks for a control that closes or leaves something, and on a screen that has none tries any other.
std::optional<Vec2> wayOut(const Controls& controls, Random& dice) {
  static const std::regex kLeaves("HomeTown|GoHome|.*(Close|[cC]ancel|Cancle).*");
  std::vector<Vec2> exits, others;
  for (const auto& [name, point] : controls) {
    if (name != "QuitGame") (std::regex_match(name, kLeaves) ? exits : others).push_back(point);
  }
  if (exits.empty() && !controls.contains(kOnTabBar)) exits = others;
  if (exits.empty()) return std::nullopt;
  return exits[size_t(dice.range(0, int(exits.size())))];
}

}  // namespace

void goHome(Simulator& game) {
  Random dice(uint64_t(game.ticks()));
  Controls controls;
  for (const int64_t end = game.ticks() + ticksIn(kLongestWay); game.ticks() < end; game.wait(1)) {
    game.boot();
    controls = withinReach(game);
    if (isHome(controls)) return;
    if (const auto point = wayOut(controls, dice)) game.tap(*point);
  }
  const std::string picture = fmt::format("no-way-home-{}.png", game.options().seed);
  game.screenshot(picture);
  std::string names;
  for (const auto& control : controls) names += " " + control.first;
  throw std::runtime_error(fmt::format("there is no way home (see {}); within reach:{}", picture, names));
}

}  // namespace vigil::soak
