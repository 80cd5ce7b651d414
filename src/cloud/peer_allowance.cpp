#include "cloud/peer_allowance.h"

#include <algorithm>

namespace vigil::cloud {

int64_t PeerAllowance::take(const std::string& peer, int64_t nowMs) {
  if (peer.empty()) return 0;
  const int64_t window = burst_ * intervalMs_;
  const std::lock_guard lock(mutex_);
  if (nowMs - lastSweepMs_ > window || nowMs < lastSweepMs_) {
    std::erase_if(fullAtMs_, [&](const auto& entry) { return entry.second <= nowMs; });
    lastSweepMs_ = nowMs;
  }
  int64_t& fullAt = fullAtMs_[peer];
  // A clock set back must not leave a peer waiting for longer than the bucket takes to fill.
  fullAt = std::clamp(fullAt, nowMs, nowMs + window);
  const int64_t wait = fullAt + intervalMs_ - (nowMs + window);
  if (wait > 0) return wait;
  fullAt += intervalMs_;
  return 0;
}

}  // namespace vigil::cloud
