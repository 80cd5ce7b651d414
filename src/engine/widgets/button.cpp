/*
 * Turns the pointer's press and release into the button's actions and paints the button by its
 * state. Both rest on one flag that pointerDown() sets and pointerUp() clears: only a press taken
 * while interactable sinks the content and has its release acted on.
 */
#include "engine/widgets/button.h"

#include "engine/core/scene.h"
#include "engine/widgets/screen.h"

namespace vigil {
namespace {

constexpr float kSink = 5;
constexpr Color kPressedTint{220, 220, 230, 255};
constexpr Color kDisabledTint{140, 135, 160, 255};

// A copy is run, since an action may give the button another.
void run(Button::Action action) {
  if (action) action();
}

}  // namespace

void Button::pointerDown() {
  pressed_ = interactable;
  if (pressed_) run(onPress);
}

void Button::pointerUp(bool clicked) {
  // The flag falls before any action runs, so a release made from within an action finds nothing
  // left to do.
  if (!std::exchange(pressed_, false)) return;
  run(onRelease);
  if (clicked && interactable && activeInHierarchy()) run(onClick);
  if (const auto& listener = scene().screen().onClicked; clicked && listener) listener(object().name);
}

Vec2 Button::contentShift() const { return {0, pressed_ ? kSink : 0}; }

// Each side gets half of what is missing: a width of 60 grows by (96 - 60) / 2 = 18 left and
// right, a width of 120 by 0.
Rect Button::touchArea() const {
  return area().grown(std::max(kSmallestTouch - area().w, 0.f) / 2, std::max(kSmallestTouch - area().h, 0.f) / 2);
}

Rect Button::touchRect() {
  const Rect drawn = canvasRect();
  return drawn.grown(std::max(kSmallestTouch - drawn.w, 0.f) / 2, std::max(kSmallestTouch - drawn.h, 0.f) / 2);
}

void Button::paint(Painter& painter, const Transform& toCanvas, float shown) {
  const bool swapped = !interactable && disabledSprite;
  const Sprite* picture = swapped ? disabledSprite : sprite;
  if (!picture) return;
  const Color tint = swapped ? kWhite : color * (!interactable ? kDisabledTint : pressed_ ? kPressedTint : kWhite);
  paintSprite(painter, toCanvas * Transform::of(contentShift(), {1, 1}), *picture, tint.faded(shown));
}

}  // namespace vigil
