/*
 * Runs the app on a simulated clock, with silent audio and its data in a directory of its own.
 * Time is moved by tick and pause, and waiting, booting and input are built on tick. The App
 * exists from launch until quit or kill, and running() is the test for it. The app may end itself
 * in a tick, so code that ticks must ask running() again before it uses the engine.
 */
#include "playtest/simulator.h"

#include <fmt/format.h>

#include "platform/audio.h"
#include "platform/cloud/cloud_client.h"
#include "platform/desktop.h"
#include "platform/preferences.h"
#include "platform/window.h"

namespace vigil {
namespace {

constexpr std::string_view kPlayScene = "Game";
constexpr double kSettledAfter = 3, kLongestBoot = 120;
constexpr double kTapTime = 0.06, kDragTime = 0.3, kAnswerTime = 0.2;

}  // namespace

int64_t ticksIn(double time) { return std::llround(time * kTicksPerSecond); }

// Members are made in the order of their declaration: device refers to audio and cloud, and engine
// is given device. The host's preferences must be open before an App is made.
struct Simulator::App {
  App(Simulator& host, const PlaytestOptions& options)
      : cloud(makeCloudClient({options.data, options.cloud, [&host] { return host.system_.now; }, true})),
        audio(makeSilentAudio(host.assets_)),
        device{describeDevice(options.data),
               loadSettings(options.data),
               host.system_,
               *host.preferences_,
               host.assets_,
               *audio,
               *cloud},
        engine(device, options.seed + host.launches_) {
    device.facts.language = languageName(options.language);
    device.settings.cloudEndpoint = options.cloud;
  }

  std::unique_ptr<CloudClient> cloud;
  std::unique_ptr<Audio> audio;
  Device device;
  Engine engine;
};

Simulator::Simulator(PlayedGame game, PlaytestOptions options)
    : game_(std::move(game)), options_(std::move(options)), assets_(Assets::besideExecutable()) {
  // The directory belongs to the simulator, not to the App, so a save outlives a relaunch.
  if (options_.data.empty()) options_.data = temporaryData_.emplace().path();
  system_.now = options_.clock * 1000;
}

// Defined here because App and Window must be complete types where their unique_ptrs are
// destroyed.
Simulator::~Simulator() = default;

void Simulator::launch() {
  if (running()) throw std::runtime_error("the app is already running");
  // A store that a script has written to is closed first, since there can be only one.
  preferences_.reset();
  preferences_ = std::make_unique<Preferences>(options_.data);
  openLog(options_.data);
  // Left over from an app that quit by itself, the flag would end the new one in its first tick.
  system_.quitting = false;
  app_ = std::make_unique<App>(*this, options_);
  // Raised after the App is made, as the count is added to the seed: with seed 7 the first launch
  // gets 7 and the second 8, different but repeatable.
  ++launches_;
  launchedAt_ = ticks_;
  game_.addScenes(app_->engine);
  tick();
}

void Simulator::boot() {
  if (!running()) launch();
  const int64_t deadline = ticks_ + ticksIn(kLongestBoot);
  // The scene's own age is measured, so the three seconds begin when the play scene does. An app
  // stuck elsewhere is given up after 120 simulated seconds.
  while (scene().name() != kPlayScene || scene().ticks() < ticksIn(kSettledAfter)) {
    if (ticks_ > deadline) throw std::runtime_error(fmt::format("the app does not get past \"{}\"", scene().name()));
    tick();
  }
}

void Simulator::drive(const std::function<void(Engine&)>& step) {
  if (!running()) return;
  step(app_->engine);
  if (afterCommit) afterCommit();
}

void Simulator::tick() {
  drive(&Engine::tick);
  ++ticks_;
  system_.now += 1000 / kTicksPerSecond;
  // The app's wish to quit is only noted during the step and carried out here, since quit destroys
  // the engine that was running.
  if (system_.quitting) quit();
}

void Simulator::wait(double time) {
  for (int64_t left = ticksIn(time); left > 0; --left) tick();
}

void Simulator::pause(double time) {
  drive([](Engine& app) { app.setPaused(true); });
  // The clock jumps without ticks, so the app finds the time gone on its return and ticks_ stays
  // as it was.
  system_.now += std::llround(time * 1000);
  drive([](Engine& app) { app.setPaused(false); });
}

void Simulator::quit() {
  if (!running()) return;
  // The engine shuts down while the preferences are still open, then they are flushed, and only
  // then is everything dropped. kill by itself leaves out the first two steps.
  drive(&Engine::shutDown);
  preferences_->flush();
  kill();
}

void Simulator::kill() {
  // The app goes first, because its device refers to the preferences.
  app_.reset();
  preferences_.reset();
}

void Simulator::hold(Vec2 point, double time) {
  engine().input().press(point);
  wait(time);
  release(point);
}

void Simulator::tap(Vec2 point) { hold(point, kTapTime); }

void Simulator::drag(Vec2 from, Vec2 to) {
  engine().input().press(from);
  tick();
  // One tick has gone to the press. At 50 ticks a second, 0.3 s is 15 ticks, which leaves 14
  // moves, and the last lands exactly on `to`.
  const int64_t steps = ticksIn(kDragTime) - 1;
  for (int64_t step = 1; step <= steps && running(); ++step) {
    engine().input().move(lerp(from, to, float(step) / float(steps)));
    tick();
  }
  release(to);
}

void Simulator::release(Vec2 point) {
  // The app may have quit while the pointer was down, and engine() would then throw. The wait goes
  // on regardless.
  if (running()) engine().input().release(point);
  wait(kAnswerTime);
}

void Simulator::type(std::string_view text) {
  engine().input().type(text);
  wait(kAnswerTime);
}

void Simulator::back() {
  engine().input().pressBack();
  wait(kAnswerTime);
}

void Simulator::screenshot(const std::filesystem::path& file) {
  // Asked for first, so that without an app this throws before a window is made. The window is
  // kept for later shots.
  Engine& shown = engine();
  if (!window_) window_ = std::make_unique<Window>(assets_, Window::Mode::Offscreen);
  window_->savePng([&](DrawList& list) { shown.draw(list); }, file);
}

void Simulator::store(const std::string& key, int value) {
  if (running()) throw std::runtime_error("the app is running");
  if (!preferences_) preferences_ = std::make_unique<Preferences>(options_.data);
  preferences_->setInt(key, value);
  // Written out at once, because launch closes this store and opens the directory anew.
  if (!preferences_->flush()) throw std::runtime_error("the save cannot be written");
}

int Simulator::saved(std::string_view key) const {
  // Without open preferences the file is read afresh on each call, and a missing key is added as 0
  // to the temporary copy alone.
  return preferences_ ? preferences_->getInt(key) : savedValues()[std::string(key)];
}

// Opening the preferences only to look would renew their backup, and take the notice of damage from the next launch.
SavedValues Simulator::savedValues() const {
  if (!preferences_) return SaveFile::read(Preferences::fileIn(options_.data)).value_or(SavedValues{});
  SavedValues values;
  for (const std::string& key : preferences_->keys()) values[key] = preferences_->getInt(key);
  return values;
}

Engine& Simulator::engine() const {
  if (!running()) throw std::runtime_error("the app is not running");
  return app_->engine;
}

}  // namespace vigil
