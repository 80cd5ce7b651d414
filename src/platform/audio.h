// Sound output. Without a sound device everything here works and stays silent.
#pragma once

#include <memory>
#include <string_view>

namespace vigil {

class Assets;

// One clip with a voice of its own. It falls silent when it is destroyed.
class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  // From the beginning, cutting off what this player was sounding.
  virtual void play() = 0;
  // Over whatever this player is sounding.
  virtual void playOnce() = 0;
  virtual void stop() = 0;
  // A muted player runs on.
  virtual void setMuted(bool muted) = 0;
  virtual bool isMuted() const = 0;
  virtual bool isPlaying() const = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Clips in "music/" loop. Throws when there is no such clip; one that cannot be decoded plays nothing.
  virtual std::unique_ptr<AudioPlayer> makePlayer(std::string_view clip, float volume) = 0;
  // Holds all sound while the app is in the background.
  virtual void setPaused(bool /*paused*/) {}
};

// On the sound device, or silent when there is none.
std::unique_ptr<Audio> openAudio(const Assets& assets);
// Music counts as playing until it is stopped; an effect is over at once.
std::unique_ptr<Audio> makeSilentAudio(const Assets& assets);

inline bool isMusic(std::string_view clip) { return clip.starts_with("music/"); }

}  // namespace vigil
