/*
 * Plays one new game on a simulated device, prints its curve and milestones, and turns the verdict
 * into an exit code. The save taken around level 20 then goes into a second device, where the last
 * stage has to be lost, or the game counts as too easy. Both devices start from the same seed and
 * the same fixed clock. A player that gets stuck does not end the program: its diary is still
 * printed and judged.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "player/player.h"
#include "playtest/real_game.h"

namespace vigil {
namespace {

constexpr int kMissed = 1, kBadUsage = 2;
constexpr int64_t kClock = 1750000000;
constexpr double kHour = 3600;
constexpr int kLastStage = 30;

struct Options {
  uint64_t seed = 1;
  double hours = 10;
  bool playOn = false;
  std::filesystem::path keep;
};

// Writes one `set` line for each value that is not zero, and nothing at all without a directory.
// The flush comes before the test so that a failed write shows here and is not lost when the
// stream closes.
void keepSave(const Simulator& device, const Options& options, const char* name) {
  if (options.keep.empty()) return;
  std::ofstream script(options.keep / name);
  for (const auto& [key, value] : device.savedValues()) {
    if (value != 0) script << fmt::format("set \"{}\" {}\n", key, value);
  }
  if (!script.flush()) throw std::runtime_error(fmt::format("{} cannot be written", (options.keep / name).string()));
}

// Returns the save as it was when the stages opened.
SavedValues playNewGame(const Options& options, Diary& diary) {
  Simulator device(realGame(), {.seed = options.seed, .clock = kClock});
  device.boot();
  Player player(device);
  SavedValues whenStagesOpened;
  // Counted from the start of the game and shared by all the calls below: 10 hours are 36000
  // seconds in all, not for each milestone.
  const double end = options.hours * kHour;
  try {
    player.playIntro();
    player.playUntil(Milestone::Level20, end);
    // The time may have run out before level 20, so meetsTargets() asks the diary before it uses
    // this save.
    whenStagesOpened = device.savedValues();
    player.playUntil(Milestone::Level30, end);
    keepSave(device, options, "level_30.play");
    player.playUntil(Milestone::Level50, end);
    keepSave(device, options, "level_50.play");
    // Milestone::Count stands for no milestone, so with it the player goes on until the time is
    // up.
    player.playUntil(options.playOn ? Milestone::Count : Milestone::BestNightAgain, end);
    keepSave(device, options, "end.play");
  } catch (const std::runtime_error& error) {
    std::cout << fmt::format("STUCK after {} s: {}\n", device.ticks() / kTicksPerSecond, error.what());
    keepSave(device, options, "stuck.play");
    if (!options.keep.empty()) device.screenshot(options.keep / "stuck.png");
  }
  diary = player.diary();
  return whenStagesOpened;
}

// No player gets there so early, so the way is opened in a copy of the save.
bool winsLastStage(const Options& options, SavedValues save) {
  Simulator device(realGame(), {.seed = options.seed, .clock = kClock});
  // `save` was passed by value, so these changes do not reach the caller. They are stored before
  // the boot, for the game to start from them.
  save["StageLimit1"] = kLastStage;
  save["timeAttTicket"] = 1;
  for (const auto& [key, value] : save) device.store(key, value);
  device.boot();
  return Player(device).tryStage(kLastStage);
}

bool meetsTargets(const Options& options) {
  std::cout << fmt::format("seed {}\n", options.seed);
  Diary diary;
  const SavedValues whenStagesOpened = playNewGame(options, diary);
  diary.printCurve(std::cout);
  const bool onTime = diary.printMilestones(std::cout);
  // Without level 20 there is no fitting save to try the last stage with.
  if (!diary.when(Milestone::Level20)) return false;
  const bool tooEasy = winsLastStage(options, whenStagesOpened);
  std::cout << fmt::format("{:14}stage {} lost when the stages open\n", tooEasy ? "MISS" : "ok", kLastStage);
  return onTime && !tooEasy;
}

}  // namespace
}  // namespace vigil

int main(int argc, char** argv) {
  using namespace vigil;
  CLI::App app("Plays a new game of Crystal Vigil by taps, and tells how fast it got on.", "vigil-player");
  Options options;
  app.add_option("--seed", options.seed, "The seed of the game's dice (default: 1)")->type_name("N");
  app.add_option("--hours", options.hours, "The longest it plays (default: 10)")->check(CLI::Range(0.0, 1000.0));
  app.add_flag("--play-on", options.playOn, "Does not stop at the last milestone");
  app.add_option("--keep", options.keep, "Where to leave its saves, as playtest scripts")
      ->check(CLI::ExistingDirectory);
  try {
    app.parse(argc, argv);
    return meetsTargets(options) ? 0 : kMissed;
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, but exit() returns 0 for it; other codes
    // become 2.
    return app.exit(error) == 0 ? 0 : kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "vigil-player: {}\n", error.what());
    return kMissed;
  }
}
