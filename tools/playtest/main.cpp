/*
 * Reads the options, plays the commands from a file or from standard input, and turns failures
 * into a message on stderr and an exit status. main fills the options and play runs the script;
 * errors travel back to main as exceptions. The status is 1 when a command fails and 2 when the
 * arguments or the script cannot be read.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>

#include "platform/cloud/transport.h"
#include "playtest/real_game.h"

namespace vigil {
namespace {

constexpr int kFailed = 1, kBadUsage = 2;
// The last second of the year 9999.
constexpr int64_t kLatestClock = 253402300799;

void play(const PlaytestOptions& options, const std::string& scriptFile) {
  Playtest playtest(realGame(), options, std::cout);
  if (scriptFile.empty()) {
    int number = 0;
    // Each line is played before the next is read, so a bad third line does not undo the first
    // two. A script file is passed as a whole and is parsed to its end before its first command
    // runs.
    for (std::string line; std::getline(std::cin, line);) playtest.run(line, ++number);
  } else if (const auto script = readFile(scriptFile)) {
    playtest.run(*script);
  } else {
    throw PlaytestError(scriptFile + " cannot be read", true);
  }
  // Reached only when no command has thrown.
  playtest.quit();
}

// An empty answer accepts the value. The transport is made only to see whether its address is
// refused, and is dropped at once.
std::string checkCloud(const std::string& value) {
  try {
    if (value != "off") makeHttpTransport(value);
    return "";
  } catch (const std::invalid_argument& refusal) {
    return refusal.what();
  }
}

int complain(const std::exception& error, int status) {
  fmt::print(stderr, "vigil-playtest: {}\n", error.what());
  return status;
}

}  // namespace
}  // namespace vigil

int main(int argc, char** argv) {
  using namespace vigil;
  CLI::App app("Plays Crystal Vigil by script, with no window and a simulated clock.", "vigil-playtest");
  // Applies to the options added after it: `--seed 1 --seed 2` plays with 2. SCRIPT has a policy
  // of its own and may be given only once.
  app.option_defaults()->take_last();
  PlaytestOptions options{.clock = std::time(nullptr)};
  std::string script;
  app.add_option("--data", options.data, "The device's data directory (default: a temporary one)")->type_name("DIR");
  app.add_option("--seed", options.seed, "The seed of the game's dice (default: 1)")->type_name("N");
  app.add_option("--language", options.language, "The device's language")->check(CLI::IsMember({"en", "ko", "ja"}));
  app.add_option("--clock", options.clock, "Seconds since 1970 at the first launch (default: now)")
      ->check(CLI::Range(int64_t{0}, kLatestClock));
  app.add_option("--cloud", options.cloud, "A server, or off (default: the embedded service)")
      ->check(checkCloud, "URL|off");
  app.add_option("SCRIPT", script, "The commands (default: standard input)")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  // The handlers go from the special to the general. Success, thrown for --help, is itself a
  // ParseError, and all of them are std::exceptions, so in another order the first would catch
  // what is meant for the later ones.
  try {
    app.parse(argc, argv);
    play(options, script);
  } catch (const CLI::Success& answered) {
    return app.exit(answered);
  } catch (const CLI::ParseError& error) {
    return complain(error, kBadUsage);
  } catch (const PlaytestError& error) {
    return complain(error, error.isSyntax ? kBadUsage : kFailed);
  } catch (const std::exception& error) {
    return complain(error, kFailed);
  }
}
