// A Rig draws a figure of moving parts, posed by the animator that it adds to its own object. It is sorted as a whole.
#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/animator.h"
#include "engine/graphics/visual.h"

namespace vigil {

struct Track;

class Rig : public Visual {
 public:
  struct Part {
    const Sprite* sprite = nullptr;
    Color color = kWhite;
    bool visible = true;
  };

  // Starts with the clip that the drawing names in data-clip, if any.
  explicit Rig(const RigArt& art, Layer onLayer = Layer::Standing, int order = 0);

  Animator& animator() const { return *animator_; }
  const RigArt& art() const { return *art_; }
  // Another drawing on the same object, with all its parts as they were drawn.
  void setArt(const RigArt& art);

  // In the order of the drawing.
  std::vector<Part>& parts() { return parts_; }
  // None when the drawing has no such part.
  Part* part(std::string_view id);
  // Shows the parts of `outfit` in place of those with the same ids; takeOff() brings the drawn ones back.
  void wear(const RigArt& outfit);
  void takeOff(const RigArt& outfit);

  void onCreate() override;
  Rect extent() const override;
  void paint(Painter& painter, const Transform& toCanvas) override;

 private:
  struct Joint {
    const Track* track = nullptr;
    Transform toCanvas;
    float alpha = 1;
    bool posed = false;
  };

  int indexOf(std::string_view id) const;
  Part asDrawn(size_t index) const;
  void bindTracks();
  const Joint& pose(size_t index, float time);

  const RigArt* art_ = nullptr;
  Animator* animator_ = nullptr;
  const Clip* bound_ = nullptr;
  std::vector<Part> parts_;
  std::vector<Joint> joints_;
  Joint root_;
};

}  // namespace vigil
