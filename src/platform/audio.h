// Sound output. Without a sound device everything here works and stays silent.
#pragma once

#include <memory>
#include <string_view>

namespace vigil {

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
  // Clips in "music/" loop. Throws when there is no such clip.
  virtual std::unique_ptr<AudioPlayer> makePlayer(std::string_view clip, float volume) = 0;
};

}  // namespace vigil
