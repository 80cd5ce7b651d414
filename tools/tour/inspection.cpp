#include "tour/inspection.h"

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/screen.h"
#include "playtest/view.h"

namespace vigil {
namespace {

constexpr std::array kLeftovers{"{#", "#}", "{0}", "<color", "</", "<b>", "<size", "\\n"};
// A caption may lean this far over the rim of its button.
constexpr float kLean = 8;
constexpr std::array kThirds{0.f, 0.5f, 1.f};

// A label that fits its text never overflows; it pushes its way out of the row instead.
bool sticksOut(Label& label) {
  const Rect text = label.canvasRect();
  for (Widget* around = label.parentWidget(); around && around->parentWidget(); around = around->parentWidget()) {
    const Rect room = around->canvasRect().grown(kLean, 0);
    if (text.x < room.x || text.right() > room.right()) return true;
    if (dynamic_cast<Image*>(around)) break;
  }
  return false;
}

const char* faultOf(Label& label) {
  const std::string text = label.plainText();
  if (std::ranges::any_of(kLeftovers, [&](const char* mark) { return text.find(mark) != std::string::npos; }))
    return "shows markup or a blank to fill in";
  if (!label.missingLetters().empty()) return "has a letter that no font can draw";
  return label.overflows() || sticksOut(label) ? "overflows its box" : nullptr;
}

// Which of the screen's layers a widget lies in; none for a widget in the world.
const Widget* layerOf(const Widget& widget) {
  const Widget* parent = widget.parentWidget();
  if (!parent) return nullptr;
  return parent == &widget.scene().screen() ? &widget : layerOf(*parent);
}

// What takes the touch at a corner, an edge or the middle of a fingertip, if not the control. The main display is
// meant to be covered by panels, so there only a neighbour counts.
const Widget* thiefIn(const Rect& fingertip, Button& control) {
  const Widget* layer = layerOf(control);
  for (const float x : kThirds) {
    for (const float y : kThirds) {
      const Widget* hit = control.scene().screen().hitTest(fingertip.corner() + fingertip.size() * Vec2{x, y});
      if (hit && hit != &control && (layerOf(*hit) == layer || layer->object().name != "Hud")) return hit;
    }
  }
  return nullptr;
}

// None if a whole fingertip finds room somewhere on the control.
const Widget* thiefOf(Button& control) {
  constexpr float kSide = kSmallestTouch - 2;
  const Rect area = control.touchRect().grown(-1, -1);
  const Widget* thief = nullptr;
  for (const float x : kThirds) {
    for (const float y : kThirds) {
      thief = thiefIn({area.x + (area.w - kSide) * x, area.y + (area.h - kSide) * y, kSide, kSide}, control);
      if (!thief) return nullptr;
    }
  }
  return thief;
}

// What walks about the field, or is scrolled half out of its list, is no fault of the layout.
bool standsInFullView(Button& control, const View& view) {
  const bool whole = distance(control.visibleRect().size(), control.canvasRect().size()) < 1;
  return whole && layerOf(control) && view.touchPoint(control);
}

// A message may lie over the field or a dimmed screen, but never over the tab bar or the story.
const char* faultOfMessage(Label& label, Widget* tabBar, bool storyShown) {
  const Widget* layer = layerOf(label);
  if (!layer || layer->object().name != "Messages") return nullptr;
  if (storyShown) return "is shown over the story";
  return tabBar && label.canvasRect().overlaps(tabBar->canvasRect()) ? "covers the tab bar" : nullptr;
}

Widget* shownWidget(Scene& scene, std::string_view name) {
  const Object* object = scene.screen().object().find(name);
  return object && object->activeInHierarchy() ? object->get<Widget>() : nullptr;
}

}  // namespace

std::vector<std::string> inspect(Scene& scene) {
  const View view(scene);
  std::vector<std::string> faults;
  Widget* tabBar = shownWidget(scene, "TabBar");
  const bool storyShown = shownWidget(scene, "IntroScreen");
  for (Label* label : view.labels()) {
    if (const char* fault = faultOf(*label)) faults.push_back(fmt::format("\"{}\" {}", label->plainText(), fault));
    if (const char* fault = faultOfMessage(*label, tabBar, storyShown))
      faults.push_back(fmt::format("The message \"{}\" {}", label->plainText(), fault));
  }
  for (Button* control : view.controls()) {
    if (const Widget* thief = standsInFullView(*control, view) ? thiefOf(*control) : nullptr) {
      faults.push_back(fmt::format("{} is under {} px to the finger, because of {}", control->object().name,
                                   kSmallestTouch, thief->object().name));
    }
  }
  return faults;
}

}  // namespace vigil
