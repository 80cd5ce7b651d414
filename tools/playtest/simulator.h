// A device with no window and a simulated clock, on which the app can be launched, run, paused and ended.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "cloud/temp_directory.h"
#include "engine/engine.h"
#include "platform/assets.h"
#include "platform/save_file.h"
#include "playtest/field_dump.h"

namespace vigil {

class Window;

struct PlayedGame {
  std::function<void(Engine&)> addScenes;
  std::function<FieldDump(Scene&)> dumpField;
};

struct PlaytestOptions {
  std::filesystem::path data;  // empty: a temporary directory
  uint64_t seed = 1;
  std::string language = "en";
  int64_t clock = 0;  // seconds since 1970 at the first launch
  std::string cloud;  // empty: the embedded service
};

// Its time zone is UTC, wherever the script runs.
class SimulatedSystem : public System {
 public:
  int64_t epochMilliseconds() const override { return now; }
  int utcOffsetSeconds() const override { return 0; }
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  void copyToClipboard(const std::string& text) override { clipboard = text; }
  void keepScreenAwake() override { screenKeptAwake = true; }
  void quit() override { quitting = true; }

  int64_t now = 0;
  std::vector<std::string> openedUrls;
  std::string clipboard;
  bool screenKeptAwake = false;
  bool quitting = false;
};

int64_t ticksIn(double time);

class Simulator {
 public:
  Simulator(PlayedGame game, PlaytestOptions options);
  ~Simulator();

  void launch();
  // Launches the app unless it runs already, and runs it until the play scene is three seconds old.
  void boot();
  // The clock goes on also while the app is not running, or after it has quit by itself.
  void tick();
  void wait(double time);
  void pause(double time);
  void quit();
  void kill();

  // Pointer input, each followed by a moment for the game to answer.
  void hold(Vec2 point, double time);
  void tap(Vec2 point);
  void drag(Vec2 from, Vec2 to);
  void type(std::string_view text);
  void back();

  void screenshot(const std::filesystem::path& file);
  // Only while the app is not running.
  void store(const std::string& key, int value);
  // 0 when absent.
  int saved(std::string_view key) const;
  SavedValues savedValues() const;

  bool running() const { return app_ != nullptr; }
  // These throw while the app is not running.
  Engine& engine() const;
  Scene& scene() const { return *engine().scene(); }
  // Simulated time that has run, in ticks: in all, and since the last launch. Pauses do not count.
  int64_t ticks() const { return ticks_; }
  int64_t ticksSinceLaunch() const { return ticks_ - launchedAt_; }

  // Called each time the running app has had its turn to save: after a tick, a pause, a return and a quit.
  std::function<void()> afterCommit;

  SimulatedSystem& system() { return system_; }
  const PlayedGame& game() const { return game_; }
  const PlaytestOptions& options() const { return options_; }

 private:
  struct App;
  void release(Vec2 point);
  void drive(const std::function<void(Engine&)>& step);

  PlayedGame game_;
  PlaytestOptions options_;
  std::optional<TempDirectory> temporaryData_;
  SimulatedSystem system_;
  Assets assets_;
  std::unique_ptr<Window> window_;
  // Open while the app runs, and from a store() until the next launch.
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<App> app_;
  int64_t ticks_ = 0, launchedAt_ = 0;
  uint64_t launches_ = 0;
};

}  // namespace vigil
