#include "cloud/sign_in_throttle.h"

#include <algorithm>
#include <cstdlib>

namespace vigil::cloud {
namespace {

constexpr int kFreeAttempts = 5;
constexpr int64_t kFirstDelayMs = 1000;
constexpr int kMaxDoublings = 8;
constexpr int64_t kMemoryMs = 60 * 60 * 1000;

int64_t delayAfter(int failures) {
  if (failures < kFreeAttempts) return 0;
  return kFirstDelayMs << std::min(failures - kFreeAttempts, kMaxDoublings);
}

}  // namespace

bool SignInThrottle::admit(const std::string& email, int64_t nowMs) {
  const auto since = [nowMs](int64_t thenMs) { return std::abs(nowMs - thenMs); };
  const std::lock_guard lock(mutex_);
  if (since(lastSweepMs_) > kMemoryMs) {
    std::erase_if(failures_, [&](const auto& entry) { return since(entry.second.lastMs) > kMemoryMs; });
    lastSweepMs_ = nowMs;
  }
  Failures& failures = failures_[email];
  if (since(failures.lastMs) < delayAfter(failures.count)) return false;
  failures = {failures.count + 1, nowMs};
  return true;
}

void SignInThrottle::succeeded(const std::string& email) {
  const std::lock_guard lock(mutex_);
  failures_.erase(email);
}

}  // namespace vigil::cloud
