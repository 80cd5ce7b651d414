/*
 * Walks the routes given on the command line with a single Tour, prints the faults to standard
 * error, and exits with 1 if there are any or if an exception gets this far.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tour/tour.h"

int main(int argc, char** argv) {
  CLI::App app("Opens every screen of Crystal Vigil and says what is wrong with it.", "vigil-tour");
  std::string language = "en";
  std::filesystem::path shots;
  std::vector<std::filesystem::path> routes;
  app.add_option("--language", language, "The device's language")->check(CLI::IsMember({"en", "ko", "ja"}));
  app.add_option("--shots", shots, "Where to save screenshots (default: take none)")->type_name("DIR");
  app.add_option("ROUTE", routes, "Between them they must open every panel")->required()->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  try {
    if (!shots.empty()) std::filesystem::create_directories(shots);
    vigil::Tour tour(language, shots);
    for (const std::filesystem::path& route : routes) tour.walk(route);
    // Asked for only after the last route, since a panel that one route leaves shut may be opened
    // by another.
    const std::vector<std::string> faults = tour.faults();
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "vigil-tour: {}\n", error.what());
    return 1;
  }
}
