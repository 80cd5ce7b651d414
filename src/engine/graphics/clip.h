// Animation clips, as assets/art/motions describes them: keyframes for named parts, and events along the way.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace vigil {

class Assets;

struct Pose {
  Vec2 shift;
  Vec2 scale{1, 1};
  float rotation = 0;
  float alpha = 1;
};

struct Track {
  enum Channel { X, Y, Rotation, ScaleX, ScaleY, Scale, Alpha, ChannelCount };
  enum class Ease { Smooth, Linear, In, Out, Step };
  struct Key {
    float time, value;
    Ease ease;
  };

  std::array<std::vector<Key>, ChannelCount> channels;

  Pose poseAt(float time) const;
};

struct Clip {
  struct Event {
    float time;
    std::string name;
  };

  std::string name;
  float length = 1;
  bool loops = false;
  std::vector<Event> events;  // by time
  std::map<std::string, Track, std::less<>> tracks;

  const Track* track(std::string_view part) const;
};

class ClipLibrary {
 public:
  explicit ClipLibrary(const Assets& assets);
  // Throws when there is no such clip.
  const Clip& operator[](std::string_view name) const;

 private:
  std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace vigil
