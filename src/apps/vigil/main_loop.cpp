/*
 * Drives the engine by the wall clock. Each pass of run drains the window's events, runs the ticks
 * that are due and draws one frame; while minimised it blocks for an event instead. The steps
 * share nextTick_: runDueTicks advances it, showFrame places the picture between two ticks by it,
 * and setMinimised resets it.
 */
#include "apps/vigil/main_loop.h"

#include <thread>
#include <utility>

#include "engine/widgets/screen.h"
#include "platform/audio.h"

namespace vigil {
namespace {

using namespace std::chrono_literals;

constexpr auto kTickTime = 1000ms / kTicksPerSecond;
constexpr auto kFrameTime = 16667us;
// After a longer stall the game goes on from where it was, and does not race to make up for it.
constexpr auto kMostCatchUp = 250ms;

}  // namespace

void MainLoop::run() {
  while (!system_.quitting()) {
    while (const auto event = window_.pollEvent()) handle(*event);
    if (minimised_) {
      window_.waitForEvent();
      continue;
    }
    engine_.setCanvasHeight(window_.canvasHeight());
    runDueTicks();
    showFrame();
  }
  engine_.shutDown();
}

void MainLoop::handle(const WindowEvent& event) {
  Input& input = engine_.input();
  switch (event.kind) {
    case WindowEvent::Kind::Press: return input.press(event.point);
    case WindowEvent::Kind::Move: return input.move(event.point);
    case WindowEvent::Kind::Release: return input.release(event.point);
    case WindowEvent::Kind::Wheel: return input.turnWheel(event.point, event.notches);
    case WindowEvent::Kind::Text: return input.type(event.text);
    case WindowEvent::Kind::Erase: return input.erase();
    case WindowEvent::Kind::Back: return input.pressBack();
    case WindowEvent::Kind::Minimised: return setMinimised(true);
    case WindowEvent::Kind::Restored: return setMinimised(false);
    case WindowEvent::Kind::Close: return system_.quit();
  }
}

void MainLoop::setMinimised(bool minimised) {
  if (std::exchange(minimised_, minimised) == minimised) return;
  engine_.setPaused(minimised);
  engine_.device().audio.setPaused(minimised);
  // Drops the time spent minimised; otherwise up to kMostCatchUp of it would be ticked on return.
  nextTick_ = Clock::now();
}

void MainLoop::runDueTicks() {
  const Clock::time_point now = Clock::now();
  // After a stall of 2 s nextTick_ jumps to 250 ms ago, and only those are ticked. As now is read
  // once, slow ticks cannot prolong the loop.
  for (nextTick_ = std::max(nextTick_, now - kMostCatchUp); nextTick_ <= now && !system_.quitting();
       nextTick_ += kTickTime) {
    engine_.tick();
  }
  window_.setTyping(engine_.scene() && engine_.scene()->screen().wantsTyping());
}

void MainLoop::showFrame() {
  // With a quarter of a tick left the scene is drawn at 0.75. The clamp is needed as the clock may
  // have passed nextTick_ meanwhile.
  const float untilTick = std::chrono::duration<float>(nextTick_ - Clock::now()) / kTickTime;
  window_.show([&](DrawList& list) { engine_.draw(list, std::clamp(1 - untilTick, 0.f, 1.f)); });
  // A late frame restarts the schedule from now, so no burst of frames follows it.
  nextFrame_ = std::max(nextFrame_ + kFrameTime, Clock::now());
  std::this_thread::sleep_until(nextFrame_);
}

}  // namespace vigil
