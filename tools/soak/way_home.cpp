#include "soak/way_home.h"

#include <fmt/format.h>

#include <map>
#include <regex>

#include "engine/graphics/camera.h"
#include "engine/widgets/button.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/meta/video/ad_manager.h"
#include "game/meta/video/rewarded_video.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "playtest/simulator.h"
#include "playtest/view.h"

namespace vigil::soak {
namespace {

// Long enough for the opening story and its night, which cannot be left.
constexpr double kLongestWay = 400;
constexpr const char* kOnTabBar = "MainScreenOpen";
// Taps on AUTO and on the video that it asks for, after which the player gives it up.
constexpr int kAutoTaps = 6;
// How near the crystal the hero stands once he has walked there.
constexpr float kByTheCrystal = 3;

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

// A night ends when its last monster falls, which may take hours while the hero stands about. The player lets him
// fight: AUTO on, by the video that it may ask for, or where that cannot be had, a walk to the crystal, which the
// monsters make for. Then he looks for a way out.
std::optional<Vec2> fightOn(Simulator& game, const Controls& controls, int& autoTaps) {
  const DefenceManager& defence = *DefenceManager::instance;
  const PlayerFSM& hero = *UnitManager::instance->hero;
  if (!defence.dfOnOff || hero.autoPlay) return std::nullopt;
  for (const std::string& name : {fmt::format("EventAD({})", adReward::kAutoPlay), std::string("AutoButton")}) {
    if (controls.contains(name) && autoTaps < kAutoTaps) {
      ++autoTaps;
      return controls.at(name);
    }
  }
  const Object* crystal = defence.cur_crystal;
  if (!crystal || !crystal->activeInHierarchy() || distance(hero.position(), crystal->position()) < kByTheCrystal) {
    return std::nullopt;
  }
  try {
    return View(game.scene()).reach({Target::Kind::FieldPoint, "the crystal", crystal->position()});
  } catch (const std::exception&) {
    return std::nullopt;  // a screen lies over it, to be closed first
  }
}

// A player lets a video run to its end.
bool watching() { return RewardedVideo::instance->card->activeInHierarchy(); }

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
  int autoTaps = 0;
  for (const int64_t end = game.ticks() + ticksIn(kLongestWay); game.ticks() < end; game.wait(1)) {
    game.boot();
    controls = withinReach(game);
    if (isHome(controls)) return;
    if (watching()) continue;
    std::optional<Vec2> point = fightOn(game, controls, autoTaps);
    if (!point) point = wayOut(controls, dice);
    if (point) game.tap(*point);
  }
  const std::string picture = fmt::format("no-way-home-{}.png", game.options().seed);
  game.screenshot(picture);
  std::string names;
  for (const auto& control : controls) names += " " + control.first;
  throw std::runtime_error(fmt::format("there is no way home (see {}); within reach:{}", picture, names));
}

}  // namespace vigil::soak
