#include "tour/inspection.h"

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/screen.h"
#include "playtest/view.h"
#include "scenes/kit/stays_in_view.h"
#include "scenes/kit/theme.h"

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

bool inBubble(const Label& label) {
  for (const Object* around = &label.object(); around; around = around->parent()) {
    if (around->get<StaysInView>()) return true;
  }
  return false;
}

// What is said, on the screen's layer of messages or in a speech bubble on the field, and what it is written on.
struct Said {
  Label* label;
  Widget* box;
  bool onScreen;
};

std::vector<Said> saidThings(const View& view) {
  std::vector<Said> said;
  for (Label* label : view.labels()) {
    const Widget* layer = layerOf(*label);
    const bool onScreen = layer && layer->object().name == "Messages";
    if (!onScreen && (layer || !inBubble(*label))) continue;
    Widget* box = label;
    for (Widget* around = label->parentWidget(); around && around != layer; around = around->parentWidget()) {
      if (dynamic_cast<Image*>(around)) box = around;
    }
    // A rising amount drifts away on its own in a moment.
    if (box->object().name != "Amount") said.push_back({label, box, onScreen});
  }
  return said;
}

// The layer's screens that are shown.
std::vector<Widget*> shownScreens(Scene& scene, std::string_view layer) {
  std::vector<Widget*> shown;
  if (const Widget* holder = shownWidget(scene, layer)) {
    for (Object* screen : holder->object().children()) {
      if (screen->activeSelf()) shown.push_back(screen->get<Widget>());
    }
  }
  return shown;
}

const Widget* firstOver(const std::vector<Widget*>& widgets, const Rect& place) {
  const auto over = std::ranges::find_if(widgets, [&](Widget* widget) { return widget->canvasRect().overlaps(place); });
  return over == widgets.end() ? nullptr : *over;
}

// What a speech bubble is hidden under: the loading screen. A message on the screen lies over that, but must leave
// in sight the pop-up on top with its cross, else the headings of the open sheets; and it lies under every cover.
const Widget* hiddenBy(Scene& scene, const View& view, const Rect& place, bool onScreen) {
  if (!onScreen) return firstOver(shownScreens(scene, "Loading"), place);
  if (const Widget* cover = firstOver(shownScreens(scene, "Covers"), place)) return cover;
  if (const std::vector<Widget*> popups = shownScreens(scene, "Popups"); !popups.empty()) {
    Widget& frame = *popups.back()->object().children().front()->get<Widget>();
    std::vector<Widget*> parts{&frame};
    for (Object* part : frame.object().children()) {
      if (part->activeSelf()) parts.push_back(part->get<Widget>());
    }
    return firstOver(parts, place);
  }
  for (Label* label : view.labels()) {
    const Widget* layer = layerOf(*label);
    const bool onSheet = layer && (layer->object().name == "Sheets" || layer->object().name == "UpperSheets");
    if (onSheet && label->color == theme::heading && label->visibleRect().overlaps(place)) return label;
  }
  return nullptr;
}

// Nothing said lies on anything else said, and a message on the screen hides no pop-up, text of a sheet or cover.
std::vector<std::string> faultsOfSaying(Scene& scene, const View& view) {
  std::vector<std::string> faults;
  const std::vector<Said> said = saidThings(view);
  for (auto one = said.begin(); one != said.end(); ++one) {
    const Rect place = one->box->canvasRect();
    for (auto other = std::next(one); other != said.end(); ++other) {
      if (other->box != one->box && other->box->canvasRect().overlaps(place))
        faults.push_back(fmt::format("\"{}\" lies on \"{}\"", one->label->plainText(), other->label->plainText()));
    }
    if (const Widget* hidden = hiddenBy(scene, view, place, one->onScreen)) {
      const auto* text = dynamic_cast<const Label*>(hidden);
      faults.push_back(fmt::format("\"{}\" lies under or on {}", one->label->plainText(),
                                   text ? "\"" + text->plainText() + "\"" : hidden->object().name));
    }
  }
  return faults;
}

}  // namespace

std::vector<std::string> inspectSaying(Scene& scene) { return faultsOfSaying(scene, View(scene)); }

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
  std::ranges::move(faultsOfSaying(scene, view), std::back_inserter(faults));
  for (Button* control : view.controls()) {
    if (const Widget* thief = standsInFullView(*control, view) ? thiefOf(*control) : nullptr) {
      faults.push_back(fmt::format("{} is under {} px to the finger, because of {}", control->object().name,
                                   kSmallestTouch, thief->object().name));
    }
  }
  return faults;
}

}  // namespace vigil
