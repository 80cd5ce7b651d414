/*
 * Makes clips by running other programs in a temporary folder and passing raw float samples
 * between them and this code. A tune goes through MIDI to samples that are folded into a loop, and
 * an effect is summed from one sox run for each line of its recipe. Both end in encode(), which
 * sets the loudness and has sox write the Ogg file. Whatever fails on the way is thrown.
 */
#include "bake/sound.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>

#include "bake/midi.h"

namespace vigil::bake {
namespace {

constexpr int kRate = 44100;
constexpr float kPeak = 0.7f;        // -3 dB
constexpr double kMusicLevel = 0.1;  // -20 dB RMS, so that no track is louder than the next

using Command = std::vector<std::string>;
using Samples = std::vector<float>;

// A temporary folder that goes when the object does, with all it holds. It cannot be copied, since
// two owners would delete the same folder. The destructor swallows errors because it may run while
// another exception is on its way.
class Scratch {
 public:
  Scratch() {
    g_autofree char* made = g_dir_make_tmp("vigil-bake-XXXXXX", nullptr);
    if (!made) throw std::runtime_error("cannot make a temporary folder");
    folder_ = made;
  }
  Scratch(const Scratch&) = delete;
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string operator/(const char* name) const { return folder_ / name; }

 private:
  fs::path folder_;
};

// Gives what the program printed.
std::string run(Command command) {
  // These point into the words of `command`, which is taken by value so that they can be handed
  // over as mutable text and outlive the call.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  g_autofree char* printed = nullptr;
  g_autofree char* complaints = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &printed, &complaints,
                    &status, &error)) {
    throw std::runtime_error(error->message);
  }
  if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", command[0], g_strchomp(complaints)));
  return printed;
}

Samples readSamples(const fs::path& path) {
  const std::string bytes = readBytes(path);
  Samples samples(bytes.size() / sizeof(float));
  if (samples.empty()) throw std::runtime_error("makes no sound");
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

// What does not fit wraps around to the start.
void mixInto(Samples& mix, const Samples& layer) {
  // `mix` must not be empty unless `layer` is, as its size is the divisor. A stereo loop has an
  // even size, so left samples wrap onto left ones.
  for (size_t i = 0; i < layer.size(); ++i) mix[i % mix.size()] += layer[i];
}

// As loud as `level` (RMS), or as the peaks allow.
std::string encode(Samples samples, int channels, double level) {
  float peak = 0;
  double energy = 0;
  for (const float sample : samples) {
    peak = std::max(peak, std::abs(sample));
    energy += double(sample) * sample;
  }
  if (peak == 0) throw std::runtime_error("makes no sound");
  // The smaller gain wins. A peak of 0.5 allows 1.4, but an RMS of 0.2 at level 0.1 asks for 0.5,
  // so 0.5 it is. At level 1 the peak decides, because the RMS is never above it.
  const float gain = std::min(kPeak / peak, float(level / std::sqrt(energy / double(samples.size()))));
  for (float& sample : samples) sample *= gain;
  const Scratch scratch;
  writeBytes(scratch / "mix.f32", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
  // -R fixes sox's random seed, so the same samples give the same result.
  run({"sox", "-R", "-r", std::to_string(kRate), "-c", std::to_string(channels), scratch / "mix.f32", "-C", "3",
       scratch / "clip.ogg"});
  return readBytes(scratch / "clip.ogg");
}

}  // namespace

std::string bakeMusic(const fs::path& tune, const fs::path& soundFont) {
  const Scratch scratch;
  const std::string report = run({"abc2midi", tune, "-o", scratch / "tune.mid"});
  // A bad exit status has thrown already; this finds the errors that are only printed.
  if (const size_t error = report.find("Error"); error != std::string::npos) {
    throw std::runtime_error(report.substr(error, report.find('\n', error) - error));
  }
  run({"fluidsynth", "-niq", "-r", std::to_string(kRate), "-T", "raw", "-O", "float", "-F", scratch / "tune.f32",
       soundFont, scratch / "tune.mid"});
  // The last notes ring on into the beginning, so the loop has no seam.
  Samples loop(2 * size_t(std::lround(tuneSeconds(readBytes(scratch / "tune.mid")) * kRate)));
  // A tune that rounds to no length skips the mixing, and encode() then throws.
  if (!loop.empty()) mixInto(loop, readSamples(scratch / "tune.f32"));
  return encode(std::move(loop), 2, kMusicLevel);
}

std::string bakeEffect(const std::string& recipe) {
  const Scratch scratch;
  Samples mix;
  std::istringstream lines(recipe);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    const Command effects{std::istream_iterator<std::string>(words), {}};
    if (effects.empty() || effects[0].starts_with('#')) continue;
    Command command{"sox", "-R", "-r", std::to_string(kRate), "-c", "1", "-n", scratch / "layer.f32"};
    command.insert(command.end(), effects.begin(), effects.end());
    // A chain that names no length would never end.
    command.insert(command.end(), {"trim", "0", "10"});
    run(command);
    const Samples layer = readSamples(scratch / "layer.f32");
    // Grown first, so that no layer wraps around. All layers start together, and the new room is
    // silent.
    mix.resize(std::max(mix.size(), layer.size()));
    mixInto(mix, layer);
  }
  return encode(std::move(mix), 1, 1);
}

}  // namespace vigil::bake
