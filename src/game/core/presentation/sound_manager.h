// Every sound of the game: the effects, asked for by name, and one music track for each kind of place. The player can
// switch either off, and both switches are saved.
#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "game/core/start_order.h"
#include "platform/audio.h"

namespace vigil {

class Label;

class SoundManager : public Manager<SoundManager> {
 public:
  using Player = std::unique_ptr<AudioPlayer>;
  enum Track { kField, kDark, kHome, kNight, kBoss, kTrackCount };

  Player AttSound, stepSound, uISound, buttonSound, coinSound, coinSound_s, heartSound, heartBoomSound;
  std::array<Player, kTrackCount> tracks;
  Label* SoundOnOff = nullptr;
  Label* bgmSoundOnOff = nullptr;

  Track BGMsoundNum = kField;
  // 0 on, 1 off.
  int soundOnOffNum = 0;
  int bgmSoundOnOffNum = 0;

  void PlayerHit() { restart(AttSound); }
  void PlayerStep() { playUnlessSounding(stepSound); }
  void UISound() { playUnlessSounding(uISound); }
  void UIButtonSound() { restart(buttonSound); }
  void CoinSound() { restart(coinSound); }
  void CoinSound01() { restart(coinSound_s); }
  void HeartSound() { restart(heartSound); }
  void HeartBoomSound() { restart(heartBoomSound); }

  // Each starts its track over, also when that is the one playing.
  void Bgm() { choose(kField); }
  void BgmDark() { choose(kDark); }
  void BgmCastle() { choose(kHome); }
  void BgmNight() { choose(kNight); }
  void BgmBoss() { choose(kBoss); }

  // The two switches.
  void SoundMute();
  void BGMMute();

  void onStart() override;
  int startOrder() const override { return start_order::kCoreServices; }

 private:
  void restart(const Player& player) const;
  void playUnlessSounding(const Player& player) const;
  void choose(Track track);
  void showSwitches() const;
};

}  // namespace vigil
