/*
 * Reads the motion files into a library of clips when that is built, and samples their keyframes
 * into poses. Reading turns channel and ease names into indices and sorts keys and events by time;
 * sampling, and whoever walks the events, relies on that order.
 */
#include "engine/graphics/clip.h"

#include <span>

#include "platform/assets.h"

namespace vigil {
namespace {

// In the order of Track::Channel, because the index of a name here selects the channel.
constexpr std::array<std::string_view, 7> kChannelNames{"x", "y", "rot", "sx", "sy", "scale", "alpha"};
// In the order of Track::Ease, for the same reason.
constexpr std::array<std::string_view, 5> kEaseNames{"smooth", "linear", "in", "out", "step"};

// At t = 0.25, Smooth gives 0.156, In 0.0625 and Out 0.4375. Step stays at 0, which holds the
// earlier key's value until the later key's time.
float eased(Track::Ease ease, float t) {
  switch (ease) {
    case Track::Ease::Smooth: return t * t * (3 - 2 * t);
    case Track::Ease::In: return t * t;
    case Track::Ease::Out: return t * (2 - t);
    case Track::Ease::Step: return 0;
    case Track::Ease::Linear: break;
  }
  return t;
}

float valueAt(const std::vector<Track::Key>& keys, float time, float atRest) {
  if (keys.empty()) return atRest;
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Track::Key &from = keys[i - 1], &to = keys[i];
    // The ease is that of the key being approached, so the first key's own has no effect. Two keys
    // at the same time make a jump: the strict test never picks that pair, so the division by
    // their distance is not reached.
    if (time < to.time)
      return from.value + (to.value - from.value) * eased(to.ease, (time - from.time) / (to.time - from.time));
  }
  return keys.back().value;
}

size_t indexOf(std::span<const std::string_view> names, const std::string& name, const Data& where) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) where.fail("unknown name \"" + name + "\"");
  return size_t(found - names.begin());
}

Track readTrack(const Data& data) {
  Track track;
  for (const auto& [channel, keys] : data.members()) {
    std::vector<Track::Key>& read = track.channels[indexOf(kChannelNames, channel, keys)];
    for (const Data& key : keys.items()) {
      const auto ease =
          key.size() > 2 ? Track::Ease(indexOf(kEaseNames, key.at(2).asString(), key)) : Track::Ease::Smooth;
      read.push_back({key.at(0).asFloat(), key.at(1).asFloat(), ease});
    }
    std::ranges::stable_sort(read, {}, &Track::Key::time);
  }
  return track;
}

Clip readClip(const std::string& name, const Data& data) {
  Clip clip{name, data["length"].asFloat(), data.boolOr("loop", false)};
  if (clip.length <= 0) data.fail("a clip needs a length");
  for (const auto& [part, track] : data["tracks"].members()) clip.tracks[part] = readTrack(track);
  if (!data.has("events")) return clip;
  for (const Data& event : data["events"].items()) {
    // A later event would never come due, as the clock does not pass the length before it stops or
    // wraps.
    clip.events.push_back({std::min(event.at(0).asFloat(), clip.length), event.at(1).asString()});
  }
  std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
  return clip;
}

}  // namespace

Pose Track::poseAt(float time) const {
  const auto at = [&](Channel channel, float atRest) { return valueAt(channels[channel], time, atRest); };
  // A channel without keys gives its resting value. Scale multiplies both axes: sx 2 with scale
  // 0.5 draws at 1.
  return {{at(X, 0), at(Y, 0)}, Vec2{at(ScaleX, 1), at(ScaleY, 1)} * at(Scale, 1), at(Rotation, 0), at(Alpha, 1)};
}

const Track* Clip::track(std::string_view part) const {
  const auto found = tracks.find(part);
  return found == tracks.end() ? nullptr : &found->second;
}

ClipLibrary::ClipLibrary(const Assets& assets) {
  for (const std::string& file : assets.dataFiles("art/motions")) {
    for (const auto& [name, data] : assets.data(file).members()) {
      if (!clips_.emplace(name, readClip(name, data)).second) data.fail("another file has a clip of this name");
    }
  }
}

// The reference holds as long as the library does, since only the constructor fills the map.
// Animators keep its address.
const Clip& ClipLibrary::operator[](std::string_view name) const {
  const auto found = clips_.find(name);
  if (found == clips_.end()) throw DataError("art/motions has no clip \"" + std::string(name) + "\"");
  return found->second;
}

}  // namespace vigil
