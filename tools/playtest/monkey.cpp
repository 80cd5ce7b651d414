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
    // Now and then long enough for a fight to be decided.
    simulator_.wait(random_.real(0.5f, random_.range(0, 20) == 0 ? 60 : 2));
  }
}

Vec2 Monkey::anyPoint() { return {random_.real(0, kCanvasWidth - 1), random_.real(0, kCanvasHeight - 1)}; }

// Draws an operation first, the rarely used ones more often, so that a list of 500 slots or the tab bar does not crowd
// out the one button that leads on.
Vec2 Monkey::anyControl() {
  const View view(simulator_.scene());
  std::map<std::string, std::vector<Button*>> offered;
  for (Button* control : view.controls()) {
    const std::string& name = control->object().name;
    offered[name.substr(0, name.find('('))].push_back(control);
  }
  while (!offered.empty()) {
    const auto drawn = offered.find(drawOperation(offered));
    std::vector<Button*>& controls = drawn->second;
    Button& control = *controls[random_.range(0, int(controls.size()))];
    if (!view.isCovered(control)) {
      view.scrollTo(control);
      if (const auto point = view.touchPoint(control)) {
        ++uses_[drawn->first];
        return *point;
      }
    }
    offered.erase(drawn);
  }
  return anyPoint();
}

std::string Monkey::drawOperation(const std::map<std::string, std::vector<Button*>>& offered) {
  const auto weight = [this](const std::string& operation) { return 1 / float(1 + uses_[operation]); };
  float total = 0;
  for (const auto& entry : offered) total += weight(entry.first);
  float lot = random_.real(0, total);
  for (const auto& entry : offered) {
    if ((lot -= weight(entry.first)) <= 0) return entry.first;
  }
  return offered.begin()->first;
}

}  // namespace vigil
