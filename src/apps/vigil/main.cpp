/*
 * Reads the command line, builds the game's parts and runs the main loop until it ends. The parts
 * are locals of play, destroyed in reverse order, so each may refer to those declared above it.
 * Errors travel as exceptions to main, which turns them into a message and an exit status.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "apps/vigil/main_loop.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/cloud/cloud_client.h"
#include "platform/preferences.h"
#include "scenes/scenes.h"

namespace vigil {
namespace {

// Whatever can be refused is refused before the window opens.
void play(const std::filesystem::path& directory) {
  const Settings settings = loadSettings(directory);
  Assets assets(Assets::besideExecutable());
  Preferences preferences(directory);
  openLog(directory);
  DesktopSystem system;
  // The clock callback holds system by reference, so system has to be declared first and outlive
  // the client.
  const auto cloud = makeCloudClient({directory, settings.cloudEndpoint, [&] { return system.epochMilliseconds(); }});

  Window window(assets, Window::Mode::Shown);
  const auto audio = openAudio(assets);
  Device device{describeDevice(directory), settings, system, preferences, assets, *audio, *cloud};
  device.facts.dotsPerInch = window.dotsPerInch();
  Engine engine(device, std::random_device()());
  registerScenes(engine);
  MainLoop(engine, window, system).run();
  if (!preferences.flush()) throw std::runtime_error("the latest progress could not be saved in " + directory.string());
}

}  // namespace
}  // namespace vigil

int main(int argc, char** argv) {
  CLI::App app("Crystal Vigil: guard the crystal, night after night.", "vigil");
  std::string directory;
  app.add_option("--data", directory, "Where the save and settings.json live (default: ~/.local/share/crystal-vigil)")
      ->type_name("DIR");
  app.set_version_flag("--version", "Crystal Vigil " + vigil::appVersion());
  try {
    app.parse(argc, argv);
    vigil::play(app.count("--data") ? std::filesystem::path(directory) : vigil::defaultDataDirectory());
  } catch (const CLI::Success& answered) {
    // Requests for help or the version arrive as CLI::Success, itself a ParseError, so this
    // handler must stand before the general one or they would exit with 2.
    return app.exit(answered);
  } catch (const std::exception& error) {
    fmt::print(stderr, "vigil: {}\n", error.what());
    return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
  }
}
