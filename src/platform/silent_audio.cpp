/*
 * Stands in for real sound: nothing is heard, but the players keep the state that callers ask
 * about. The factory's Audio holds the assets by reference, so they must outlive it.
 */
#include "platform/assets.h"
#include "platform/audio.h"

namespace vigil {
namespace {

class SilentPlayer : public AudioPlayer {
 public:
  explicit SilentPlayer(bool loops) : loops_(loops) {}

  // A looping clip counts as playing until stop(). A clip that does not loop is over at once, so
  // isPlaying() stays false for it, and playOnce() follows the same rule.
  void play() override { playing_ = loops_; }
  void playOnce() override { play(); }
  void stop() override { playing_ = false; }
  void setMuted(bool muted) override { muted_ = muted; }
  bool isMuted() const override { return muted_; }
  bool isPlaying() const override { return playing_; }

 private:
  bool loops_;
  bool playing_ = false;
  bool muted_ = false;
};

class SilentAudio : public Audio {
 public:
  explicit SilentAudio(const Assets& assets) : assets_(assets) {}

  std::unique_ptr<AudioPlayer> makePlayer(std::string_view clip, float /*volume*/) override {
    // A wrong name fails here just as it would with a device.
    assets_.soundFile(clip);
    return std::make_unique<SilentPlayer>(isMusic(clip));
  }

 private:
  const Assets& assets_;
};

}  // namespace

std::unique_ptr<Audio> makeSilentAudio(const Assets& assets) { return std::make_unique<SilentAudio>(assets); }

}  // namespace vigil
