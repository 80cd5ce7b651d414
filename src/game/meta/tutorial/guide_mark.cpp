#include "game/meta/tutorial/guide_mark.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/scroll.h"

namespace vigil {
namespace {

constexpr float kSearchStep = 0.2f;
// Nearer than this to the bottom or the right there is no room for the hand, so it comes from the other side.
constexpr float kHandRoom = 200;
// The columns of side buttons: a control of the field beneath them is out of view.
constexpr float kSideButtons = 150;
// The arrow circles the middle of the open ground, where the hero mostly stands, clear of the side buttons, the night's
// banner, the trackers and the skill buttons: it reads as a way to go, not as a button to press.
constexpr float kArrowTop = 520, kArrowBottom = 700, kArrowRadius = 240;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

// Where the arrow stands that points from the middle of the open ground to `aim`.
Vec2 arrowTowards(Vec2 canvas, Vec2 aim) {
  const Vec2 middle{canvas.x / 2, (kArrowTop + canvas.y - kArrowBottom) / 2};
  const Vec2 way = aim - middle;
  return middle + normalized(way) * std::min(kArrowRadius, length(way));
}

template <class T>
T* ancestorOf(Widget& widget) {
  for (Widget* above = widget.parentWidget(); above; above = above->parentWidget()) {
    if (auto* found = dynamic_cast<T*>(above)) return found;
  }
  return nullptr;
}

}  // namespace

bool isControlOfStep(std::string_view control, std::string_view step) {
  return control == step || control.substr(0, control.find('(')) == step;
}

void GuideMark::StartTarget(std::vector<std::string> steps) {
  steps_ = std::move(steps);
  target = nullptr;
  setActive(true);
  stopAllRoutines();
  start(UpdateTarget());
}

Routine GuideMark::UpdateTarget() {
  for (;;) {
    Button* found = nullptr;
    for (auto step = steps_.begin(); step != steps_.end() && !found; ++step) found = findControl(*step);
    if (Scroll* list = found && found != target ? ancestorOf<Scroll>(*found) : nullptr) list->reveal(*found);
    target = found;
    co_await seconds(kSearchStep);
  }
}

// Best is one that can be pressed, then one in view, then the one that it already points at.
Button* GuideMark::findControl(const std::string& step) const {
  Button* best = nullptr;
  std::tuple<bool, bool, bool> bestRank;
  scene().screen().eachWidget([&](Widget& widget) {
    auto* control = isControlOfStep(widget.object().name, step) ? dynamic_cast<Button*>(&widget) : nullptr;
    if (!control || !canBeReached(*control)) return;
    const std::tuple rank{control->interactable, isInView(*control), control == target};
    if (best && rank <= bestRank) return;
    best = control;
    bestRank = rank;
  });
  return best;
}

// On the field that means clear of the bars and the side buttons, too.
bool GuideMark::isInView(Button& control) const {
  const Vec2 canvas = scene().engine().canvasSize();
  const Rect view = ancestorOf<Screen>(control) ? control.visibleRect()
                                                : Rect{0, 0, canvas.x, canvas.y}.grown(-kSideButtons, -kHandRoom);
  return view.contains(control.canvasRect().centre());
}

bool GuideMark::canBeReached(Button& control) const {
  Screen& screen = scene().screen();
  if (!ancestorOf<Screen>(control)) {
    // It can be walked to, unless a screen lies over the way.
    Widget* const hit = screen.hitTest(tipFor(control));
    return !hit || !ancestorOf<Screen>(*hit);
  }
  Widget* const list = ancestorOf<Scroll>(control);
  Widget& window = list ? *list : control;
  const Rect area = window.visibleRect();
  if (area.empty()) return false;
  for (Widget* hit = screen.hitTest(area.centre()); hit; hit = hit->parentWidget()) {
    if (hit == &window) return true;
  }
  return false;
}

Vec2 GuideMark::tipFor(Button& control) const {
  const Vec2 aim = control.canvasRect().centre();
  return isInView(control) ? aim : arrowTowards(scene().engine().canvasSize(), aim);
}

void GuideMark::afterFrame() {
  const bool onScreen = target && ancestorOf<Screen>(*target);
  const bool shown = target && target->activeInHierarchy() && (!onScreen || isInView(*target));
  const bool inView = shown && isInView(*target);
  hand->setActive(inView);
  arrow->setActive(shown && !inView);
  cancelButton->setActive(shown);
  if (inView) pointAt(*target);
  if (shown && !inView) pointTowards(*target);
}

void GuideMark::pointAt(Button& control) {
  const Vec2 canvas = scene().engine().canvasSize();
  const Vec2 tip = tipFor(control);
  const Vec2 fromCentre = tip - canvas / 2;
  const bool fromAbove = tip.y > canvas.y - kHandRoom;
  hand->object().setLocalPosition(Vec2{fromCentre.x, -fromCentre.y} / kPixelsPerUnit);
  hand->object().setScale({tip.x > canvas.x - kHandRoom ? -1.f : 1.f, fromAbove ? -1.f : 1.f});
}

void GuideMark::pointTowards(Button& control) {
  const Vec2 canvas = scene().engine().canvasSize();
  const Vec2 at = tipFor(control), way = control.canvasRect().centre() - at, fromCentre = at - canvas / 2;
  arrow->object().setLocalPosition(Vec2{fromCentre.x, -fromCentre.y} / kPixelsPerUnit);
  arrow->object().setRotation(std::atan2(-way.y, way.x) * kDegreesPerRadian);
}

}  // namespace vigil
