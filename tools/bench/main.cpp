/*
 * Runs the chosen sections one after another and gathers their misses in a single Report. They run
 * in the order of the list below, whatever order the command line names them in. A section that
 * throws ends the run with status 2, which keeps a failure apart from a missed target.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bench/sections.h"

int main(int argc, char** argv) {
  using namespace vigil::bench;
  // The last section holds this by reference, so it sees the value that is parsed later.
  int hours = 8;
  // Memory goes first, while the process holds nothing of the others.
  const std::vector<std::pair<std::string, std::function<void(Report&)>>> sections{
      {"memory", measureMemory},
      {"loading", measureLoading},
      {"fight", measureFight},
      {"pace", measurePace},
      {"bags", measureBags},
      {"frames", measureFrames},
      {"hours", [&](Report& report) { measureLongRun(report, hours); }}};

  CLI::App app("Measures the real game against its targets. The status is 1 when one is missed.", "vigil-bench");
  std::vector<std::string> chosen;
  app.add_option("SECTION", chosen, "What to measure (default: everything)")->check(CLI::IsMember(sections));
  app.add_option("--hours", hours, "The length of the long run (default: 8)")->check(CLI::Range(1, 48));
  CLI11_PARSE(app, argc, argv);

  try {
    Report report;
    for (const auto& [name, measure] : sections) {
      if (chosen.empty() || std::ranges::count(chosen, name) > 0) measure(report);
    }
    return report.misses() == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "vigil-bench: {}\n", error.what());
    return 2;
  }
}
