// The baked tracks loop for hours, so a hush where the end meets the beginning is heard every minute.
#include <gmock/gmock.h>

#include <cstdio>

#include "platform/assets.h"

namespace vigil::bake {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr size_t kWindow = kRate / 100;  // 10 ms

// The clip as the player hears it, decoded to one channel.
std::vector<float> decode(const fs::path& clip) {
  const std::string command = fmt::format("sox '{}' -t f32 -r {} -c 1 -", clip.string(), kRate);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot run sox");
  std::vector<float> samples;
  float block[4096];
  while (const size_t read = fread(block, sizeof(float), std::size(block), pipe.get())) {
    samples.insert(samples.end(), block, block + read);
  }
  return samples;
}

double loudness(std::span<const float> samples) {
  double energy = 0;
  for (const float sample : samples) energy += double(sample) * sample;
  return std::sqrt(energy / double(samples.size()));
}

// The longest run, in ms, of 10 ms windows that are 20 dB or more under the track's own level.
int longestHush(std::span<const float> samples, double trackLevel) {
  int longest = 0, run = 0;
  for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
    run = loudness(samples.subspan(start, kWindow)) < trackLevel / 10 ? run + 10 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

TEST(MusicLoop, NoTrackFallsSilentWhereItsEndMeetsItsBeginning) {
  const fs::path folder = Assets::besideExecutable() / "sound/music";
  int tracks = 0;
  for (const fs::path& clip : fs::directory_iterator(folder)) {
    const std::vector<float> track = decode(clip);
    ASSERT_GT(track.size(), size_t(4 * kRate)) << clip;
    // The last second, then the first: what is heard as the loop turns.
    std::vector<float> seam(track.end() - kRate, track.end());
    seam.insert(seam.end(), track.begin(), track.begin() + kRate);
    EXPECT_LE(longestHush(seam, loudness(track)), 30) << clip.filename();
    ++tracks;
  }
  EXPECT_EQ(tracks, 5);
}

}  // namespace
}  // namespace vigil::bake
