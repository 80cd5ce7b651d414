// Slows down the guessing of passwords: after a few failures an address must wait before its next
// attempt, twice as long each time.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vigil::cloud {

class SignInThrottle {
 public:
  // Whether an attempt may go ahead. It counts as a failure from the start, so that many guesses
  // sent at once gain nothing.
  bool admit(const std::string& email, int64_t nowMs);
  void succeeded(const std::string& email);

 private:
  struct Failures {
    int count = 0;
    int64_t lastMs = 0;
  };

  std::mutex mutex_;
  std::unordered_map<std::string, Failures> failures_;
  int64_t lastSweepMs_ = 0;
};

}  // namespace vigil::cloud
