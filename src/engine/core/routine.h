// A Routine is a timed sequence that runs on a component: `start(regenerate())`. Its first step runs at once. It ends
// when its object is hidden or destroyed; one that hides its own object runs on to its next wait.
//
// g++ 12 miscompiles co_await inside larger expressions, so write it only as a whole statement with a plain number.
// Take parameters by value, and never make a coroutine of a lambda.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace vigil {

inline constexpr float kTick = 0.02f;
inline constexpr int kTicksPerSecond = 50;

struct Wait {
  int64_t ticks;
};

// Rounded up to whole ticks, and at least one.
Wait seconds(float time);
inline Wait nextTick() { return {1}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    int64_t ticksToWait = 0;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait wait) {
      ticksToWait = wait.ticks;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
  std::coroutine_handle<promise_type> frame_;
};

// Names a started routine. It stays safe to use after the routine has ended; the default names none.
struct RoutineId {
  uint32_t slot = 0;
  uint32_t generation = 0;
};

}  // namespace vigil
