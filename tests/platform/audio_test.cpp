#include "platform/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/assets.h"

namespace vigil {
namespace {

TEST(Audio, PlayersKeepQuietWhileAPauseHasClosedTheDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Assets assets(Assets::besideExecutable());
  const auto audio = openAudio(assets);
  const auto music = audio->makePlayer("music/town", 1), effect = audio->makePlayer("effects/coin", 1);
  music->play();
  effect->play();

  audio->setPaused(true);
  effect->play();
  music->setMuted(false);
  EXPECT_FALSE(effect->isPlaying());

  audio->setPaused(false);
  EXPECT_TRUE(music->isPlaying());
  effect->play();
  audio->setPaused(true);
}

}  // namespace
}  // namespace vigil
