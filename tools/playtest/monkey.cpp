#include "playtest/monkey.h"

#include "engine/graphics/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/screen.h"
#include "playtest/simulator.h"
#include "playtest/view.h"

namespace vigil {
namespace {

constexpr std::array kTypings = {"a", "monkey@example.org", "비밀번호", "<color=#ff0000>", "\b\b\b", "-1"};
constexpr std::array kPauses = {1., 1., 30., 600., 4000., 90000.};
constexpr int kMostUses = 2000;

}  // namespace

void Monkey::play(double time) {
  const int64_t end = simulator_.ticks() + ticksIn(time);
  while (simulator_.ticks() < end) {
    const int64_t sceneAge = simulator_.scene().ticks();
    act();
    // A control that ends the scene is used ever more rarely, or nothing in the game would grow old.
    if (!simulator_.running() || simulator_.scene().ticks() < sceneAge) shun(lastOperation_);
    if (!simulator_.running()) simulator_.boot();
  }
}

void Monkey::shun(const std::string& operation) { uses_[operation] = std::min(uses_[operation] * 20, kMostUses); }

void Monkey::act() {
  const int percent = random_.range(0, 100);
  if (simulator_.scene().screen().wantsTyping() && percent < 50) {
    simulator_.type(kTypings[random_.range(0, kTypings.size())]);
  } else if (percent < 66) {
    simulator_.tap(anyControl());
  } else if (percent < 69) {
    const Vec2 point = anyControl();
    simulator_.hold(point, random_.real(0.3f, 2));
  } else if (percent < 73) {
    simulator_.tap(anyPoint());
  } else if (percent < 83) {
    simulator_.tap(anyThing());
  } else if (percent < 90) {
    const Vec2 from = percent < 87 ? anyPoint() : anyThing();
    simulator_.drag(from, anyPoint());
  } else if (percent < 92) {
    simulator_.back();
  } else if (percent < 93) {
    simulator_.pause(kPauses[random_.range(0, kPauses.size())]);
  } else {
    // Now and then long enough for a fight to be decided.
    simulator_.wait(random_.real(0.5f, random_.range(0, 20) == 0 ? 60 : 2));
  }
}

Vec2 Monkey::anyPoint() { return {random_.real(0, kCanvasWidth - 1), random_.real(0, kCanvasHeight - 1)}; }

// A chest, a coin, a fighter: where it is, or the way towards it.
Vec2 Monkey::anyThing() {
  Scene& scene = simulator_.scene();
  Groups<Object> things;
  scene.visuals.each([&](Visual& visual) {
    if (!visual.object().tag.empty()) things[visual.object().tag].push_back(&visual.object());
  });
  if (things.empty()) return anyPoint();
  const auto group = drawGroup(things);
  ++uses_[group->first];
  const Vec2 point = scene.camera().worldToCanvas()(anyOf(group->second).position());
  return {std::clamp(point.x, kCanvasWidth * 0.15f, kCanvasWidth * 0.85f),
          std::clamp(point.y, kCanvasHeight * 0.2f, kCanvasHeight * 0.75f)};
}

Vec2 Monkey::anyControl() {
  const View view(simulator_.scene());
  Groups<Button> operations;
  for (Button* control : view.controls()) {
    const std::string& name = control->object().name;
    operations[name.substr(0, name.find('('))].push_back(control);
  }
  while (!operations.empty()) {
    const auto group = drawGroup(operations);
    Button& control = anyOf(group->second);
    if (!view.isCovered(control)) {
      view.scrollTo(control);
      if (const auto point = view.touchPoint(control)) {
        lastOperation_ = group->first;
        ++uses_[lastOperation_];
        return *point;
      }
    }
    operations.erase(group);
  }
  return anyPoint();
}

// The rarely used groups are drawn more often, so that 500 slots or the tab bar do not crowd out the one button that
// leads on.
template <class T>
typename Monkey::Groups<T>::iterator Monkey::drawGroup(Groups<T>& groups) {
  const auto weight = [this](const std::string& name) { return 1 / float(1 + uses_[name]); };
  float total = 0;
  for (const auto& group : groups) total += weight(group.first);
  float lot = random_.real(0, total);
  auto group = groups.begin();
  while ((lot -= weight(group->first)) > 0 && std::next(group) != groups.end()) ++group;
  return group;
}

}  // namespace vigil
