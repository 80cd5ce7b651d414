/*
 * Plays effects and music subject to two saved switches. Effects check their switch when they are
 * asked for, so one already sounding plays on after it is turned off. Music goes through choose(),
 * which leaves a single track unmuted; after a flip, BGMMute() turns to the StageManager first and
 * then falls back on the remembered track.
 */
#include "game/core/presentation/sound_manager.h"

#include "engine/widgets/label.h"
#include "game/core/save/write_json.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

constexpr int kOn = 0;
constexpr int kOff = 1;
constexpr char kEffectsKey[] = "soundOnOffNum";
constexpr char kMusicKey[] = "bgmSoundOnOffNum";

// Any stored value other than 1 counts as on.
int loadSwitch(const char* key) { return WriteJson::instance->GetInt(key) == kOff ? kOff : kOn; }

void flipSwitch(int& state, const char* key) {
  state = state == kOn ? kOff : kOn;
  WriteJson::instance->SetInt(key, state);
}

}  // namespace

void SoundManager::onStart() {
  bgmSoundOnOffNum = loadSwitch(kMusicKey);
  soundOnOffNum = loadSwitch(kEffectsKey);
  showSwitches();
  tracks[kHome]->setMuted(bgmSoundOnOffNum == kOff);
  tracks[kHome]->play();
}

void SoundManager::SoundMute() {
  flipSwitch(soundOnOffNum, kEffectsKey);
  showSwitches();
}

void SoundManager::BGMMute() {
  flipSwitch(bgmSoundOnOffNum, kMusicKey);
  showSwitches();
  for (const Player& track : tracks) track->setMuted(true);
  StageManager::instance->BGMChange();
  // The boss level has no track of the map's own, and may have been entered while the music was off.
  if (tracks[BGMsoundNum]->isMuted()) choose(BGMsoundNum);
}

void SoundManager::choose(Track track) {
  BGMsoundNum = track;
  // The track is noted before this exit, so that switching the music on later can start the one
  // asked for meanwhile.
  if (bgmSoundOnOffNum == kOff) return;
  for (const Player& player : tracks) {
    player->stop();
    player->setMuted(player != tracks[track]);
  }
  tracks[track]->play();
}

void SoundManager::restart(const Player& player) const {
  if (soundOnOffNum == kOn) player->play();
}

// A request that comes while the sound is still playing is dropped, where restart() calls play()
// each time.
void SoundManager::playUnlessSounding(const Player& player) const {
  if (soundOnOffNum == kOn && !player->isPlaying()) player->playOnce();
}

void SoundManager::showSwitches() const {
  SoundOnOff->setText(soundOnOffNum == kOff ? "OFF" : "ON");
  bgmSoundOnOff->setText(bgmSoundOnOffNum == kOff ? "OFF" : "ON");
}

}  // namespace vigil
