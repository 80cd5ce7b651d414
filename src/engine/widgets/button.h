// A Button is any control that can be pressed. Its object's name is its name to the playtest driver: the operation that
// it calls, with the argument in brackets. It sinks while pressed and is grey and deaf while not interactable.
#pragma once

#include "engine/widgets/image.h"

namespace vigil {

// However small a control is drawn, this much around its middle takes the touch.
inline constexpr float kSmallestTouch = 96;

class Button : public Image {
 public:
  using Action = std::function<void()>;

  Button() { blocksTouch = true; }

  // Released on the button.
  Action onClick;
  // For holding. Every press is followed by a release, also when the button is hidden or a list takes the touch.
  Action onPress, onRelease;
  bool interactable = true;
  // Shown instead of `sprite` while not interactable; without one the sprite is dimmed.
  const Sprite* disabledSprite = nullptr;

  // On the canvas.
  Rect touchRect();

  void pointerDown() override;
  void pointerUp(bool clicked) override;

 protected:
  void paint(Painter& painter, const Transform& toCanvas, float opacity) override;
  Vec2 contentShift() const override;
  Rect touchArea() const override;

 private:
  bool pressed_ = false;
};

}  // namespace vigil
