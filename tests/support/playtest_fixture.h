// A fixture that plays a game by script, in a data directory of its own, with a fixed seed and clock.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "playtest/playtest.h"

namespace vigil {

class PlaytestFixture : public testing::Test {
 protected:
  // Sunday, 15 June 2025, 15:06:40 UTC, as for the scripts.
  static constexpr int64_t kClock = 1750000000;

  explicit PlaytestFixture(PlayedGame game) : game_(std::move(game)) {}

  // A command that fails ends the test.
  void play(std::string_view script) { playtest().run(script); }
  int saved(std::string_view key) { return playtest().saved(key); }
  Engine& engine() { return playtest().engine(); }
  Scene& scene() { return playtest().scene(); }

  Playtest& playtest() {
    if (!playtest_) playtest_.emplace(game_, options, printed_);
    return *playtest_;
  }

  std::string dump() {
    printed_.str("");
    play("dump");
    return printed_.str();
  }

  // Starts over on a device that has never run the game: for the next case of a table.
  void newDevice() {
    playtest_.reset();
    std::filesystem::remove_all(data_.path());
    std::filesystem::create_directory(data_.path());
  }

 private:
  TempDirectory data_;

 protected:
  // Change them before the first command.
  PlaytestOptions options{.data = data_.path(), .clock = kClock};

 private:
  PlayedGame game_;
  std::ostringstream printed_;
  std::optional<Playtest> playtest_;
};

}  // namespace vigil
