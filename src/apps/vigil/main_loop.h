// Runs the engine in a window: ticks by the wall clock, at most 60 frames a second, and nothing at all while minimised.
#pragma once

#include <chrono>

#include "engine/engine.h"
#include "platform/desktop.h"
#include "platform/window.h"

namespace vigil {

class MainLoop {
 public:
  MainLoop(Engine& engine, Window& window, DesktopSystem& system) : engine_(engine), window_(window), system_(system) {}

  // Until the player or the game quits.
  void run();

 private:
  using Clock = std::chrono::steady_clock;

  void handle(const WindowEvent& event);
  void setMinimised(bool minimised);
  void runDueTicks();
  void showFrame();

  Engine& engine_;
  Window& window_;
  DesktopSystem& system_;
  Clock::time_point nextTick_ = Clock::now(), nextFrame_ = Clock::now();
  bool minimised_ = false;
};

}  // namespace vigil
