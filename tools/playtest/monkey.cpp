#include "playtest/monkey.h"

#include "engine/widgets/button.h"
#include "engine/widgets/screen.h"
#include "playtest/simulator.h"
#include "playtest/view.h"

namespace vigil {
namespace {

constexpr std::array kTypings = {"a", "monkey@example.org", "비밀번호", "<color=#ff0000>", "\b\b\b", "-1"};
constexpr std::array kPauses = {1., 1., 30., 600., 4000., 90000.};

}  // namespace

void Monkey::play(double time) {
  const int64_t end = simulator_.ticks() + ticksIn(time);
  while (simulator_.ticks() < end) {
    act();
    if (!simulator_.running()) simulator_.boot();
  }
}

void Monkey::act() {
  const int percent = random_.range(0, 100);
  if (simulator_.scene().screen().wantsTyping() && percent < 50) {
    simulator_.type(kTypings[random_.range(0, kTypings.size())]);
  } else if (percent < 66) {
    simulator_.tap(anyControl());
  } else if (percent < 69) {
    const Vec2 point = anyControl();
    simulator_.hold(point, random_.real(0.3f, 2));
  } else if (percent < 80) {
    simulator_.tap(anyPoint());
  } else if (percent < 88) {
    const Vec2 from = anyPoint();
    simulator_.drag(from, anyPoint());
  } else if (percent < 92) {
    simulator_.back();
  } else if (percent < 93) {
    simulator_.pause(kPauses[random_.range(0, kPauses.size())]);
  } else {
    simulator_.wait(random_.real(0.5f, 4));
  }
}

Vec2 Monkey::anyPoint() { return {random_.real(0, kCanvasWidth - 1), random_.real(0, kCanvasHeight - 1)}; }

Vec2 Monkey::anyControl() {
  const View view(simulator_.scene());
  std::vector<Button*> controls = view.controls();
  while (!controls.empty()) {
    std::swap(controls[random_.range(0, int(controls.size()))], controls.back());
    if (const auto point = view.touchPoint(*controls.back())) return *point;
    controls.pop_back();
  }
  return anyPoint();
}

}  // namespace vigil
