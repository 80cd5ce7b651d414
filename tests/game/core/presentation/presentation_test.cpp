/*
 * Checks what the player hears and sees around the fights: which music track sounds, how sprites
 * are ordered by height, and how the camera shakes. Each test boots the game itself, so that it
 * can store settings first. It then calls the singletons or components directly and lets scripted
 * time pass before it reads the result.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/visual.h"
#include "game/core/presentation/camera_shake.h"
#include "game/core/presentation/sorting_order.h"
#include "game/core/presentation/sound_manager.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"
#include "support/game_test.h"

namespace vigil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PresentationTest : public GameTest {
 protected:
  void SetUp() override { play("set GameStartAlready 1"); }

  static std::vector<int> audibleTracks() {
    std::vector<int> audible;
    for (int track = 0; track < SoundManager::kTrackCount; ++track) {
      const AudioPlayer& player = *SoundManager::instance->tracks[track];
      // A muted player may still be playing, so both conditions are needed to tell what is heard.
      if (player.isPlaying() && !player.isMuted()) audible.push_back(track);
    }
    return audible;
  }
};

TEST_F(PresentationTest, OneTrackSoundsAndNoneWhileMusicIsOff) {
  play("boot");
  SoundManager& sound = *SoundManager::instance;
  EXPECT_THAT(audibleTracks(), ElementsAre(SoundManager::kHome));
  sound.BgmDark();
  EXPECT_THAT(audibleTracks(), ElementsAre(SoundManager::kDark));
  // BGMMute is a toggle: here it silences the music, and the next test uses it to bring the music
  // back. The silence must outlast both a change of track and a restart.
  sound.BGMMute();
  sound.BgmNight();
  EXPECT_THAT(audibleTracks(), IsEmpty());
  play("quit\nboot");
  EXPECT_THAT(audibleTracks(), IsEmpty());
}

TEST_F(PresentationTest, MusicComesBackInABossLevelEnteredWithoutIt) {
  play("set bgmSoundOnOffNum 1\nboot");
  StageManager::instance->curStageId = kBossLevelMap;
  SoundManager::instance->BgmBoss();
  SoundManager::instance->BGMMute();
  EXPECT_THAT(audibleTracks(), ElementsAre(SoundManager::kBoss));
}

TEST_F(PresentationTest, OrderFollowsHeightOnTopOfTheFirstOrder) {
  play("boot");
  Object& thing = scene().add("Thing", {0, 2.5f});
  int& order = thing.add<SpriteRenderer>().sortingOrder;
  order = 5;
  // Added after the order is set to 5, which serves as the base. At height 2.5 the result is 5 +
  // 100 - 2500 = -2395.
  SortingOrder& sorting = thing.add<SortingOrder>();
  play("wait 0.02");
  EXPECT_EQ(order, -2395);
  sorting.ResetRecheck();
  play("wait 1");
  thing.setPosition({0, -0.0015f});
  play("wait 0.6");
  EXPECT_EQ(order, 106);
  // After this call the 100 is no longer added: at the same height, 106 becomes 5 + 1 = 6.
  sorting.FixedUpdateRe();
  play("wait 0.02");
  EXPECT_EQ(order, 6);
}

TEST_F(PresentationTest, ShakeStaysNearAndEndsAtRestWithTheBossLevel) {
  play("boot\ntap MainScreenOpen");
  const Object& camera = scene().camera().object();
  // A copy taken before the shake, so the last check demands an exact return to it.
  const Vec2 rest = camera.localPosition();
  BossLevelManager::instance->stageGrade = 1;
  CameraShake::instance->ShakeCamera();
  for (int step = 0; step < 20; ++step) {
    play("wait 0.04");
    EXPECT_THAT(distance(camera.localPosition(), rest), testing::AllOf(testing::Gt(0), testing::Le(0.7f)));
  }
  BossLevelManager::instance->stageGrade = 0;
  play("wait 0.04");
  EXPECT_EQ(camera.localPosition(), rest);
}

}  // namespace
}  // namespace vigil
