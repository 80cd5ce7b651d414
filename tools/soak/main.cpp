// vigil-soak: looks for ways to lose progress. Best run from the build with the sanitizers; `make soak` does so.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "soak/soak.h"

int main(int argc, char** argv) {
  using namespace vigil::soak;
  CLI::App app("Looks for ways to lose progress in Crystal Vigil.", "vigil-soak");
  // Exactly one subcommand is needed. Fallthrough lets --seed and --jobs stand after it too.
  // Defaults are captured as each option is added, so the variables must have their values by
  // then.
  app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
  Plan plan;
  app.add_option("--seed", plan.seed, "The seed of the first round");
  app.add_option("--jobs", plan.jobs, "Processes at a time")->check(CLI::PositiveNumber);
  // Stays false when a callback throws, so that the exit code is then 1.
  bool passed = false;

  int rounds = 3, minutes = 20;
  bool allModes = false;
  CLI::App& monkey = *app.add_subcommand("monkey", "Random play from a new, a middle and a late save in turn");
  monkey.add_option("--rounds", rounds, "How many rounds")->check(CLI::PositiveNumber);
  monkey.add_option("--minutes", minutes, "Simulated minutes of each")->check(CLI::PositiveNumber);
  monkey.add_flag("--all-modes", allModes, "Fail unless every mode was reached");
  monkey.callback([&] { passed = monkeyRounds(plan, rounds, minutes, allModes); });

  int count = 200;
  CLI::App& kills = *app.add_subcommand("kills", "Kill playing processes and check their saves");
  kills.add_option("--count", count, "How many")->check(CLI::PositiveNumber);
  kills.callback([&] { passed = killPlayers(plan, count); });

  std::vector<std::string> values = {"-1", "0", "beyond", "2147483647"};
  int seconds = 0;
  CLI::App& keys = *app.add_subcommand("keys", "Start with each family of saved keys set to a bad value");
  // Values given by the user replace this list. They are checked here because spoilKeys hands all
  // but "beyond" to std::stoi.
  keys.add_option("--value", values, "A number, or beyond: just out of range")
      ->check(CLI::TypeValidator<int>() | CLI::IsMember({"beyond"}));
  keys.add_option("--play", seconds, "Simulated seconds of random play after each start");
  keys.callback([&] { passed = spoilKeys(plan, values, seconds); });

  try {
    // Runs the callback of the chosen subcommand as well, so all the work happens inside this
    // call.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives as a ParseError too, with exit code 0; real usage errors give 2.
    // This handler must precede the one for std::exception, its base.
    return app.exit(error) == 0 ? 0 : 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "vigil-soak: {}\n", error.what());
  }
  return passed ? 0 : 1;
}
