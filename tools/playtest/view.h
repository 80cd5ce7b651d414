// What a player would see at one moment, and where a finger would have to go to press it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace vigil {

class Button;
class Label;
class Scene;
class Widget;

struct Target {
  enum class Kind { Control, Text, CanvasPoint, FieldPoint, Fighter };

  Kind kind = Kind::Control;
  std::string text;  // as the script has it, without quotes
  Vec2 point;
};

// Valid until the next tick.
class View {
 public:
  explicit View(Scene& scene);

  // Back to front.
  std::vector<Button*> controls() const;
  std::vector<Label*> labels() const;

  bool shows(const Target& target) const;
  // Scrolls lists to the target. Throws when it is hidden, off screen or covered.
  Vec2 reach(const Target& target) const;
  // Where the target is now, be it covered or not. Throws when it is hidden.
  Vec2 locate(const Target& target) const;
  void scrollTo(Widget& widget) const;
  // A point at which a touch gets to the widget, without scrolling.
  std::optional<Vec2> touchPoint(Widget& widget) const;
  // For a row that is scrolled out of view: whether its list is.
  bool isCovered(Widget& widget) const;

 private:
  Widget* find(const Target& target) const;
  bool letsThrough(Widget* hit, Widget& widget) const;
  bool isOnCanvas(Vec2 point) const;

  Scene& scene_;
  std::vector<Widget*> shown_;
};

}  // namespace vigil
