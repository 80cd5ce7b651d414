// What a tick costs: in the heaviest fight, against real time, with full bags, and when it loads the game.
#include <fmt/format.h>

#include "bench/game.h"
#include "bench/sections.h"
#include "game/combat/party/unit_manager.h"
#include "game/stages/modes/monster_manager.h"

namespace vigil::bench {
namespace {

// The boss level's clock runs out soon after.
constexpr double kFightTime = 100;
constexpr double kPaceTime = 600;
constexpr double kTownTime = 100;
// Small differences need the least disturbed of several runs.
constexpr int kComparedRuns = 5;

double tickAndDraw(Game& game) {
  return kMicroseconds * timeOf([&] {
           game.tick();
           game.frame();
         });
}

std::vector<double> fightOn(Game& game) {
  std::vector<double> costs;
  while (std::ssize(costs) < ticksIn(kFightTime)) {
    game.sustainFight();
    costs.push_back(tickAndDraw(game));
  }
  return costs;
}

std::vector<double> idleTown(Game& game) {
  std::vector<double> costs;
  while (std::ssize(costs) < ticksIn(kTownTime)) costs.push_back(tickAndDraw(game));
  return costs;
}

// The same seed plays the same ticks, so the least cost of each is the one that nothing disturbed.
void keepLeast(std::vector<double>& least, const std::vector<double>& costs) {
  if (least.empty()) least = costs;
  std::ranges::transform(least, costs, least.begin(), std::ranges::min);
}

struct LeastCosts {
  void addRun(Save save) {
    Game game(save);
    game.start();
    // The same taps are spent on either save, so that the dice stay in step.
    game.visitScreens([&](std::string_view) {
      if (save == Save::FullBags) game.frame();
    });
    keepLeast(town, idleTown(game));
    game.beginHeaviestFight();
    keepLeast(fight, fightOn(game));
  }

  std::vector<double> town, fight;
};

double loadTime(Save save) {
  Game game(save);
  game.launch();
  double time = 0;
  while (game.scene().name() != "Game") time = tickAndDraw(game);
  return time / 1000;
}

}  // namespace

void measureFight(Report& report) {
  report.heading("The heaviest fight: one tick with its draw list");
  Game game(Save::Late);
  game.start();
  game.beginHeaviestFight();
  const std::vector<double> costs = fightOn(game);
  report.figure("monsters at the end", double(MonsterManager::instance->enemies.size()), "");
  report.figure("allies at the end", double(UnitManager::instance->units.size()), "");
  report.figure("quads in the last frame", double(game.frame().size()), "");
  report.atMost("median", percentile(costs, 0.5), "us", 300);
  report.atMost("99th percentile", percentile(costs, 0.99), "us", 2000);
  report.figure("longest", percentile(costs, 1), "us");
}

void measurePace(Report& report) {
  report.heading("The playtest driver against real time");
  Game game(Save::Late);
  game.start();
  const auto pace = [&] { return kPaceTime / timeOf([&] { game.wait(kPaceTime); }); };
  report.atLeast("the idle town", pace(), "times", 500);
  game.beginDefence();
  report.atLeast("defence nights", pace(), "times", 150);
}

void measureBags(Report& report) {
  report.heading("Full bags of 500 and every screen laid out: what they add to a tick with its draw list");
  LeastCosts empty, full;
  for (int run = 0; run < kComparedRuns; ++run) {
    empty.addRun(Save::Late);
    full.addRun(Save::FullBags);
  }
  const auto compare = [&](std::string_view where, double without, double with) {
    report.atMost(fmt::format("{}: from {:.1f} to {:.1f} us", where, without, with), 100 * (with / without - 1), "%",
                  10);
  };
  compare("the idle town", mean(empty.town), mean(full.town));
  compare("the heaviest fight", mean(empty.fight), mean(full.fight));

  Game game(Save::FullBags);
  game.start();
  game.beginHeaviestFight();
  game.run("wait 1\ntap BagScreenOpen");
  report.atMost("that fight with the full bag open: 99th percentile", percentile(fightOn(game), 0.99), "us", 2000);
}

void measureLoading(Report& report) {
  report.heading("Loading \"Game\", up to its first draw list");
  report.atMost("a new save", loadTime(Save::New), "ms", 300);
  report.atMost("a late save with full bags", loadTime(Save::FullBags), "ms", 300);
}

}  // namespace vigil::bench
