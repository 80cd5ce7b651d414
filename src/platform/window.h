// The game's window: it shows frames and reports what the player does. An offscreen one needs no display.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/art.h"

namespace vigil {

class Assets;

struct WindowEvent {
  enum class Kind { Press, Move, Release, Wheel, Text, Erase, Back, Minimised, Restored, Close };

  Kind kind;
  Vec2 point;  // on the canvas
  float notches = 0;
  std::string text;
};

class Window {
 public:
  enum class Mode { Shown, Offscreen };
  // Refills the list. It is asked again when the glyph cache has started afresh meanwhile.
  using Frame = std::function<void(DrawList&)>;

  Window(const Assets& assets, Mode mode);
  ~Window();

  float canvasHeight() const;
  // In canvas pixels.
  float dotsPerInch() const;
  void show(const Frame& frame);
  void savePng(const Frame& frame, const std::filesystem::path& file);

  std::optional<WindowEvent> pollEvent();
  // Sleeps until there is an event, or for half a second.
  void waitForEvent();
  // Whether keys are text, through the system's input method.
  void setTyping(bool typing);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vigil
