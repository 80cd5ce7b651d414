/*
 * Plays clips through SDL's dummy driver, so no sound hardware is needed, and checks that players
 * keep their promises when nothing can be heard. One test takes two players through a pause and
 * back, the other gives them files that are no sound and reads the log afterwards.
 */
#include "platform/audio.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "cloud/temp_directory.h"
#include "platform/assets.h"
#include "platform/device.h"

namespace vigil {
namespace {

TEST(Audio, PlayersKeepQuietWhileAPauseHasClosedTheDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Assets assets(Assets::besideExecutable());
  const auto audio = openAudio(assets);
  const auto music = audio->makePlayer("music/town", 1), effect = audio->makePlayer("effects/coin", 1);
  music->play();
  effect->play();

  // Both ways of starting up are tried during the pause, a new play() and an unmuting of the tune
  // that was playing. The tune must come back by itself once the pause ends.
  audio->setPaused(true);
  effect->play();
  music->setMuted(false);
  EXPECT_FALSE(effect->isPlaying());

  audio->setPaused(false);
  EXPECT_TRUE(music->isPlaying());
  effect->play();
  // The test ends paused, so the players are destroyed, before the audio that made them, while the
  // device is closed.
  audio->setPaused(true);
}

// The assets of the build, but for a coin sound and a tune that are no sound at all.
TEST(Audio, AClipThatCannotBeDecodedPlaysNothingAndIsLoggedOnce) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  namespace fs = std::filesystem;
  const TempDirectory root, logs;
  for (const fs::directory_entry& entry : fs::directory_iterator(Assets::besideExecutable())) {
    if (entry.path().filename() != "sound")
      fs::create_directory_symlink(entry.path(), root.path() / entry.path().filename());
  }
  for (const char* clip : {"effects/coin", "music/town"}) {
    fs::create_directories((root.path() / "sound" / clip).parent_path());
    std::ofstream(root.path() / "sound" / fmt::format("{}.ogg", clip)) << "not a sound";
  }
  openLog(logs.path());
  const Assets assets(root.path());
  const auto audio = openAudio(assets);

  for (int round = 0; round < 2; ++round) {
    for (const char* clip : {"effects/coin", "music/town"}) {
      const auto player = audio->makePlayer(clip, 1);
      EXPECT_NO_THROW(player->play());
      EXPECT_NO_THROW(player->playOnce());
    }
  }

  std::ifstream log(logs.path() / "vigil.log");
  std::map<std::string, int> mentions;
  for (std::string line; std::getline(log, line);) {
    // Counts lines, not plays: each clip is started four times, by two players with play() and
    // playOnce(), yet one line in all may name its file.
    for (const char* file : {"coin.ogg", "town.ogg"}) mentions[file] += line.find(file) != std::string::npos;
  }
  EXPECT_EQ(mentions, (std::map<std::string, int>{{"coin.ogg", 1}, {"town.ogg", 1}}));
}

}  // namespace
}  // namespace vigil
