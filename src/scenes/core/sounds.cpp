/*
 * Makes a player for each effect and each music track and stores it in the SoundManager, which
 * must exist before this runs. Volumes are fixed here, from 0.22 to 0.7.
 */
#include "game/core/presentation/sound_manager.h"
#include "scenes/core/core_screens.h"

namespace vigil {

// What sounds all the time, hits and steps, is kept the quietest.
void buildSounds(Kit& kit) {
  Audio& audio = kit.device().audio;
  SoundManager& sound = *SoundManager::instance;
  sound.AttSound = audio.makePlayer("effects/hit", 0.22f);
  sound.stepSound = audio.makePlayer("effects/step", 0.22f);
  sound.uISound = audio.makePlayer("effects/screen", 0.6f);
  sound.buttonSound = audio.makePlayer("effects/button", 0.6f);
  sound.coinSound = audio.makePlayer("effects/coin", 0.6f);
  sound.coinSound_s = audio.makePlayer("effects/coin_small", 0.5f);
  sound.heartSound = audio.makePlayer("effects/heart", 0.7f);
  sound.heartBoomSound = audio.makePlayer("effects/heart_burst", 0.7f);

  constexpr float kMusicVolume = 0.5f;
  // The manager's constants pick the slot, so these lines may stand in any order, but a track
  // without a line here gets no player from this function.
  sound.tracks[SoundManager::kField] = audio.makePlayer("music/field", kMusicVolume);
  sound.tracks[SoundManager::kDark] = audio.makePlayer("music/dark", kMusicVolume);
  sound.tracks[SoundManager::kHome] = audio.makePlayer("music/town", kMusicVolume);
  sound.tracks[SoundManager::kNight] = audio.makePlayer("music/night", kMusicVolume);
  sound.tracks[SoundManager::kBoss] = audio.makePlayer("music/boss", kMusicVolume);
}

}  // namespace vigil
