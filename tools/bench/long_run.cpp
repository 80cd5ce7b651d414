// Hours of play, in which nothing may grow but what the player gains.
#include <fmt/format.h>

#include "bench/game.h"
#include "bench/sections.h"
#include "game/stages/modes/defence_manager.h"

namespace vigil::bench {
namespace {

constexpr double kHour = 3600;
constexpr double kRestTime = 60;
// In percent. What is timed, and the handful of routines, differ from hour to hour by chance alone.
constexpr double kLevel = 10, kRoughlyLevel = 25;

// Each is taken at the end of an hour, back in town, where one hour can be compared with another.
struct Reading {
  double heap, objects, routines, townTick;
};

// Draws a frame a second, which keeps the layout and the glyphs at work.
void playFor(Game& game, double time) {
  for (; time >= 1; --time) {
    game.wait(1);
    game.frame();
  }
}

double microsecondsPerTick(Game& game, double time) {
  return kMicroseconds * timeOf([&] { playFor(game, time); }) / double(ticksIn(time));
}

// A few minutes of looking in, and then the defence is left to itself.
Reading playHour(Game& game, int hour) {
  const int64_t began = game.ticks();
  game.visitScreens([&](std::string_view) { game.frame(); });
  for (const auto begin : {&Game::beginFieldStage, &Game::beginBossLevel}) {
    (game.*begin)();
    playFor(game, 130);
    game.goHome();
  }
  game.beginDefence();
  game.pause(5);
  const double nightTick = microsecondsPerTick(game, kHour - kRestTime - double(game.ticks() - began) * kTick);
  const int night = DefenceManager::instance->dfLevel;
  game.goHome();
  const double townTick = microsecondsPerTick(game, kRestTime);

  Scene& scene = game.scene();
  const Reading reading{heapInUse(), double(scene.objectCount()), double(scene.scheduler().count()), townTick};
  fmt::print("  {:>4}{:>7}{:>13.1f}{:>9.1f}{:>9}{:>10}{:>16.1f}{:>15.1f}\n", hour, night, residentMemory(),
             reading.heap, reading.objects, reading.routines, nightTick, townTick);
  std::fflush(stdout);
  return reading;
}

}  // namespace

void measureLongRun(Report& report, int hours) {
  report.heading(fmt::format("{} hours of play", hours));
  report.heading("  hour  night  resident MB  heap MB  objects  routines  us a night tick  us a town tick");
  Game game(Save::Late);
  game.start();
  const Reading first = playHour(game, 1);
  Reading last = first;
  for (int hour = 2; hour <= hours; ++hour) last = playHour(game, hour);

  const auto growth = [&](std::string_view what, double Reading::*figure, double most) {
    report.atMost(fmt::format("growth after the first hour: {}", what), 100 * (last.*figure / first.*figure - 1), "%",
                  most);
  };
  growth("heap", &Reading::heap, kLevel);
  growth("objects", &Reading::objects, kLevel);
  growth("routines", &Reading::routines, kRoughlyLevel);
  growth("a town tick", &Reading::townTick, kRoughlyLevel);
}

void measureMemory(Report& report) {
  report.heading("Resident memory, with no graphics driver loaded");
  Game game(Save::FullBags);
  game.start();
  game.visitScreens([&](std::string_view) { game.frame(); });
  game.beginBossLevel();
  playFor(game, 60);
  report.atMost("full bags, every screen and a boss level", residentMemory(), "MB", 100);
}

}  // namespace vigil::bench
