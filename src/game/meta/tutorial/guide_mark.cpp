#include "game/meta/tutorial/guide_mark.h"

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/scroll.h"

namespace vigil {
namespace {

constexpr float kSearchStep = 0.2f;
// How far the hand keeps from the canvas's edges while it points the way, clear of the bars and the side buttons.
constexpr Vec2 kMargin{170, 420};
// Nearer than this to the bottom or the right there is no room for the hand, so it comes from the other side.
constexpr float kHandRoom = 200;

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

// The one it already points at, or else the first that can be pressed, or else the first at all.
Button* GuideMark::findControl(const std::string& step) const {
  Button* best = nullptr;
  const auto rank = [this](const Button* control) { return !control ? 0 : 1 + control->interactable * 2 + (control == target); };
  scene().screen().eachWidget([&](Widget& widget) {
    auto* control = isControlOfStep(widget.object().name, step) ? dynamic_cast<Button*>(&widget) : nullptr;
    if (rank(control) > rank(best) && canBeReached(*control)) best = control;
  });
  return best;
}

bool GuideMark::canBeReached(Button& control) const {
  Screen& screen = scene().screen();
  const bool onField = !ancestorOf<Screen>(control);
  if (onField) {
    // It can be walked to, unless a screen lies over the field.
    return !screen.hitTest(scene().engine().canvasSize() * Vec2{0.5f, 0.55f}) ||
           screen.hitTest(control.canvasRect().centre()) == &control;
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

void GuideMark::afterFrame() {
  const bool shown = target && target->activeInHierarchy();
  const bool inView = shown && !target->visibleRect().empty();
  hand->setActive(inView || (shown && !ancestorOf<Screen>(*target)));
  cancelButton->setActive(hand->activeSelf());
  if (!hand->activeSelf()) return;

  const Vec2 canvas = scene().engine().canvasSize();
  const Vec2 aim = target->canvasRect().centre();
  const Vec2 tip = inView ? aim
                          : Vec2{std::clamp(aim.x, kMargin.x, canvas.x - kMargin.x),
                                 std::clamp(aim.y, kMargin.y, canvas.y - kMargin.y)};
  const Vec2 fromCentre = tip - canvas / 2;
  hand->object().setLocalPosition(Vec2{fromCentre.x, -fromCentre.y} / kPixelsPerUnit);
  hand->object().setScale({tip.x > canvas.x - kHandRoom ? -1.f : 1.f, aim.y > canvas.y - kHandRoom ? -1.f : 1.f});
}

}  // namespace vigil
