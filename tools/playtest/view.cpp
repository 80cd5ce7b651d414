/*
 * Finds out what a player can see in a scene and where a touch would get to it. The constructor
 * walks the screen once and keeps the visible widgets back to front; the searches by name or text
 * and the test of what lies over what rest on that list, so a widget added later is unknown to it.
 * A target that names a widget goes through find and locate, after which reach scrolls the lists
 * around it and probes for an uncovered spot. Targets that are points skip the search. A failure
 * throws with the reason.
 */
#include "playtest/view.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/scroll.h"

namespace vigil {
namespace {

// Where in a widget to try, should its middle be covered.
constexpr std::array<Vec2, 9> kSpots{{{0.5f, 0.5f},
                                      {0.5f, 0.15f},
                                      {0.5f, 0.85f},
                                      {0.15f, 0.5f},
                                      {0.85f, 0.5f},
                                      {0.05f, 0.05f},
                                      {0.95f, 0.05f},
                                      {0.05f, 0.95f},
                                      {0.95f, 0.95f}}};

bool isPoint(const Target& target) {
  return target.kind == Target::Kind::CanvasPoint || target.kind == Target::Kind::FieldPoint;
}

// A see-through ancestor hides all that is inside it, so the whole chain of parents is asked. Null
// ends the chain.
bool isTransparent(const Widget* widget) {
  return widget && (widget->opacity <= 0 || isTransparent(widget->parentWidget()));
}

// A closed tab screen is not hidden, but moved far below the canvas.
bool isParked(const Widget* widget) {
  constexpr float kOutOfSight = -50;
  if (!widget || !widget->parentWidget()) return false;
  return widget->object().localPosition().y < kOutOfSight || isParked(widget->parentWidget());
}

bool isWithin(const Widget* widget, const Widget& ancestor) {
  return widget && (widget == &ancestor || isWithin(widget->parentWidget(), ancestor));
}

// The search starts at the parent, so a list never finds itself. That lets scrollTo and isCovered
// climb from one list to the next one out.
Scroll* listAround(const Widget& widget) {
  Widget* parent = widget.parentWidget();
  if (!parent) return nullptr;
  auto* list = dynamic_cast<Scroll*>(parent);
  return list ? list : listAround(*parent);
}

template <class T>
std::vector<T*> allOf(const std::vector<Widget*>& widgets) {
  std::vector<T*> found;
  for (Widget* widget : widgets) {
    if (auto* one = dynamic_cast<T*>(widget)) found.push_back(one);
  }
  return found;
}

[[noreturn]] void refuse(const Target& target, std::string_view reason) {
  const char* quote = target.kind == Target::Kind::Text ? "\"" : "";
  throw std::runtime_error(fmt::format("{0}{1}{0} is {2}", quote, target.text, reason));
}

}  // namespace

View::View(Scene& scene) : scene_(scene) {
  scene.screen().eachWidget([this](Widget& widget) {
    if (!isTransparent(&widget) && !isParked(&widget)) shown_.push_back(&widget);
  });
}

std::vector<Button*> View::controls() const { return allOf<Button>(shown_); }

std::vector<Label*> View::labels() const {
  std::vector<Label*> labels = allOf<Label>(shown_);
  std::erase_if(labels, [](const Label* label) { return label->text().empty() || label->color.a == 0; });
  return labels;
}

Widget* View::find(const Target& target) const {
  Widget* topmost = nullptr;
  if (target.kind == Target::Kind::Control) {
    for (Button* control : controls()) {
      // Hearts and coins lie all over the field, and a player taps one that is in sight.
      if (control->object().name != target.text) continue;
      // The last match wins, as it lies in front. One that is out of sight replaces an earlier
      // match only if it is in a list, since it can then be scrolled into view.
      if (!topmost || listAround(*control) || !control->visibleRect().empty()) topmost = control;
    }
  } else {
    for (Label* label : labels()) {
      if (label->plainText().find(target.text) != std::string::npos) topmost = label;
    }
  }
  return topmost;
}

bool View::shows(const Target& target) const {
  return isPoint(target) ? isOnCanvas(locate(target)) : find(target) != nullptr;
}

Vec2 View::locate(const Target& target) const {
  if (target.kind == Target::Kind::CanvasPoint) return target.point;
  if (target.kind == Target::Kind::FieldPoint) return scene_.camera().worldToCanvas()(target.point);
  Widget* widget = find(target);
  if (!widget) refuse(target, "not shown");
  return widget->canvasRect().centre();
}

Vec2 View::reach(const Target& target) const {
  const Vec2 place = locate(target);
  Screen& screen = scene_.screen();
  if (isPoint(target)) {
    if (!isOnCanvas(place)) refuse(target, "off screen");
    // A field point lies behind the widgets, so any widget of the screen that takes the touch
    // there spoils it. A canvas point is given back whatever lies on it.
    if (target.kind == Target::Kind::FieldPoint && isWithin(screen.hitTest(place), screen)) {
      refuse(target, "covered by " + screen.hitTest(place)->object().name);
    }
    return place;
  }
  // Not null here, since locate has already thrown for a target that find does not know.
  Widget& widget = *find(target);
  scrollTo(widget);
  if (widget.visibleRect().empty()) refuse(target, "off screen");
  if (const auto point = touchPoint(widget)) return *point;
  const Widget* cover = screen.hitTest(widget.visibleRect().centre());
  refuse(target, cover ? "covered by " + cover->object().name : "deaf to touches");
}

void View::scrollTo(Widget& widget) const {
  // Goes from the innermost list outwards, and each list is asked to reveal the widget itself, not
  // the list inside it.
  for (Scroll* list = listAround(widget); list; list = listAround(*list)) list->reveal(widget);
}

std::optional<Vec2> View::touchPoint(Widget& widget) const {
  const Rect seen = widget.visibleRect();
  if (seen.empty()) return std::nullopt;
  for (const Vec2 spot : kSpots) {
    // Spots are fractions of the visible part only. With a corner at 100,200 and a size of 80 by
    // 40, the spot 0.5,0.15 is the point 140,206.
    const Vec2 point = seen.corner() + seen.size() * spot;
    if (letsThrough(scene_.screen().hitTest(point), widget)) return point;
  }
  return std::nullopt;
}

// A control must take the touch itself. A label takes none, so it is enough that nothing lies over it.
bool View::letsThrough(Widget* hit, Widget& widget) const {
  if (dynamic_cast<Button*>(&widget)) return hit == &widget;
  // An earlier place in shown_ means further back. A hit that is not in shown_ compares as the end
  // of the list, and so counts as lying over the label.
  return !hit || isWithin(hit, widget) || std::ranges::find(shown_, hit) < std::ranges::find(shown_, &widget);
}

bool View::isCovered(Widget& widget) const {
  if (!widget.visibleRect().empty()) return !touchPoint(widget);
  // Without a list around it, a widget that is out of view counts as not covered.
  Scroll* list = listAround(widget);
  return list && isCovered(*list);
}

bool View::isOnCanvas(Vec2 point) const {
  const Vec2 canvas = scene_.engine().canvasSize();
  return Rect{0, 0, canvas.x, canvas.y}.contains(point);
}

}  // namespace vigil
