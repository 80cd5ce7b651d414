// An Animator plays one clip at a time and raises its events on the components of the same object, once a loop at any
// speed, in view or not. Each time its object is shown it starts over with its first clip.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace vigil {

struct Clip;

class Animator : public Component {
 public:
  float speed = 1;

  void setFirstClip(std::string_view name);
  // Playing what is already playing changes nothing.
  void play(std::string_view name);
  // From the beginning, whatever is playing.
  void restart(std::string_view name);
  // Back to the beginning of the first clip.
  void rebind() { begin(first_); }
  bool isPlaying(std::string_view name) const;

  const Clip* clip() const { return clip_; }
  // For drawing: the time in the clip, `blend` of the way through the last tick.
  float drawnTime(float blend) const;

  void onEnable() override;
  void onDisable() override;
  void advance();

 private:
  void begin(const Clip* clip);
  bool raiseDueEvents();

  const Clip* first_ = nullptr;
  const Clip* clip_ = nullptr;
  float time_ = 0;
  float lastStep_ = 0;
  size_t nextEvent_ = 0;
  unsigned beginnings_ = 0;
  int slot_ = -1;
};

}  // namespace vigil
