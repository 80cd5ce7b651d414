// Sound through SDL_mixer. Effects are decoded when they first sound; music is streamed from its file.
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <set>
#include <utility>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/sdl/sdl.h"

namespace vigil {
namespace {

constexpr int kRate = 44100, kBufferFrames = 1024;
constexpr int kChannels = 24;
// More copies of one effect than this are only louder.
constexpr int kMostVoices = 4;
// Cutting an effect off in its loud beginning clicks, and in a crowded fight the clicks would run together into a buzz.
constexpr uint64_t kSameMomentMs = 90;

// The format is fixed, so that decoded effects stay good when the device is opened again.
bool openDevice() {
  if (Mix_OpenAudioDevice(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames, nullptr, 0) != 0) return false;
  Mix_AllocateChannels(kChannels);
  return true;
}

// It is not during a pause, nor after one if it has been unplugged meanwhile. The players then keep quiet.
bool deviceIsOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

// The clips that could not be decoded. Each is reported once and then no longer tried.
class Unreadable {
 public:
  bool has(const std::filesystem::path& file) const { return files_.contains(file); }
  void add(const std::filesystem::path& file) {
    if (files_.insert(file).second) logWarning(fmt::format("{} plays nothing: {}", file.string(), Mix_GetError()));
  }

 private:
  std::set<std::filesystem::path> files_;
};

class Player : public AudioPlayer {
 public:
  Player(std::filesystem::path file, float volume, Unreadable& unreadable)
      : file_(std::move(file)), unreadable_(unreadable), volume_(volume) {}

  void setMuted(bool muted) override {
    muted_ = muted;
    applyLevel();
  }
  bool isMuted() const override { return muted_; }

 protected:
  virtual void applyLevel() = 0;
  int level() const { return muted_ ? 0 : int(std::clamp(volume_, 0.f, 1.f) * MIX_MAX_VOLUME); }

  std::filesystem::path file_;
  Unreadable& unreadable_;

 private:
  float volume_;
  bool muted_ = false;
};

// Its channels carry its number as their group.
class EffectPlayer final : public Player {
 public:
  EffectPlayer(std::filesystem::path file, float volume, Unreadable& unreadable, int group)
      : Player(std::move(file), volume, unreadable), group_(group) {}

  void play() override {
    const uint64_t now = SDL_GetTicks64();
    if (now - startedMs_ < kSameMomentMs && isPlaying()) return;
    startedMs_ = now;
    stop();
    playOnce();
  }
  void playOnce() override {
    if (!deviceIsOpen() || unreadable_.has(file_)) return;
    if (!chunk_) chunk_.reset(Mix_LoadWAV(file_.c_str()));
    if (!chunk_) return unreadable_.add(file_);
    applyLevel();
    const int channel = Mix_PlayChannel(voices() < kMostVoices ? -1 : Mix_GroupOldest(group_), chunk_.get(), 0);
    if (channel >= 0) Mix_GroupChannel(channel, group_);
  }
  void stop() override {
    if (deviceIsOpen()) Mix_HaltGroup(group_);
  }
  bool isPlaying() const override { return deviceIsOpen() && voices() > 0; }

 private:
  void applyLevel() override {
    if (chunk_) Mix_VolumeChunk(chunk_.get(), level());
  }
  int voices() const {
    int count = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
      count += Mix_Playing(channel) && Mix_GetChunk(channel) == chunk_.get();
    }
    return count;
  }

  int group_;
  uint64_t startedMs_ = 0;
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk_{nullptr, Mix_FreeChunk};
};

// There is one stream. It belongs to the player that was started last, unless that is muted and another is not.
class MusicPlayer final : public Player {
 public:
  MusicPlayer(std::filesystem::path file, float volume, Unreadable& unreadable, std::vector<MusicPlayer*>& running)
      : Player(std::move(file), volume, unreadable), running_(running) {}
  ~MusicPlayer() override { stop(); }

  void play() override {
    std::erase(running_, this);
    running_.insert(running_.begin(), this);
    resumeAt_ = 0;
    stream_.reset();
    applyLevel();
  }
  void playOnce() override { play(); }
  void stop() override {
    std::erase(running_, this);
    stream_.reset();
    applyLevel();
  }
  bool isPlaying() const override { return std::ranges::count(running_, this) > 0; }

  void suspend() {
    if (stream_) resumeAt_ = Mix_GetMusicPosition(stream_.get());
    stream_.reset();
  }

  void resume() { applyLevel(); }

 private:
  void applyLevel() override {
    if (running_.empty() || !deviceIsOpen()) return;
    const auto audible = std::ranges::find(running_, false, &Player::isMuted);
    (audible == running_.end() ? running_.front() : *audible)->takeStream();
  }
  void takeStream() {
    Mix_VolumeMusic(level());
    if (stream_) return;
    for (MusicPlayer* other : running_) other->stream_.reset();
    if (unreadable_.has(file_)) return;
    stream_.reset(Mix_LoadMUS(file_.c_str()));
    if (!stream_) return unreadable_.add(file_);
    if (Mix_PlayMusic(stream_.get(), -1) != 0) logWarning(file_.string() + ": " + Mix_GetError());
    if (resumeAt_ > 0) Mix_SetMusicPosition(std::exchange(resumeAt_, 0));
  }

  std::vector<MusicPlayer*>& running_;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream_{nullptr, Mix_FreeMusic};
  double resumeAt_ = 0;
};

class Mixer : public Audio {
 public:
  explicit Mixer(const Assets& assets) : assets_(assets) {
    if (!openDevice()) throwSdlError("cannot open the sound device");
  }
  ~Mixer() override {
    Mix_CloseAudio();
    Mix_Quit();
  }

  std::unique_ptr<AudioPlayer> makePlayer(std::string_view clip, float volume) override {
    if (isMusic(clip)) return std::make_unique<MusicPlayer>(assets_.soundFile(clip), volume, unreadable_, music_);
    return std::make_unique<EffectPlayer>(assets_.soundFile(clip), volume, unreadable_, ++groups_);
  }

  // An open device is fed silence forty times a second, which keeps the processor and the sound card awake.
  void setPaused(bool paused) override {
    if (paused) {
      for (MusicPlayer* player : music_) player->suspend();
      Mix_CloseAudio();
    } else if (deviceIsOpen() || openDevice()) {
      for (MusicPlayer* player : music_) player->resume();
    } else {
      logWarning(fmt::format("The sound device cannot be opened again: {}", Mix_GetError()));
    }
  }

 private:
  SdlSubsystem subsystem_{SDL_INIT_AUDIO};
  const Assets& assets_;
  Unreadable unreadable_;
  std::vector<MusicPlayer*> music_;
  int groups_ = 0;
};

}  // namespace

std::unique_ptr<Audio> openAudio(const Assets& assets) {
  try {
    return std::make_unique<Mixer>(assets);
  } catch (const std::runtime_error& error) {
    logInfo(fmt::format("Running without sound: {}", error.what()));
    return makeSilentAudio(assets);
  }
}

}  // namespace vigil
