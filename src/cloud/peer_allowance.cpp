#include "cloud/peer_allowance.h"

#include <algorithm>

namespace vigil::cloud {

int64_t PeerAllowance::take(const std::string& peer, int64_t nowMs) {
  if (peer.empty()) return 0;
  const int64_t window = burst_ * intervalMs_;
  const std::lock_guard lock(mutex_);
  buckets_.forgetSome(nowMs);
  const Bucket* held = buckets_.find(peer);
  // A clock set back must not leave a peer waiting for longer than the bucket takes to fill.
  const int64_t fullAt = std::clamp((held ? *held : buckets_.forgotten(peer)).fullAtMs, nowMs, nowMs + window);
  const int64_t wait = fullAt + intervalMs_ - (nowMs + window);
  if (wait > 0) return wait;
  buckets_.keep(peer, {fullAt + intervalMs_}, nowMs);
  return 0;
}

size_t PeerAllowance::peersHeld() {
  const std::lock_guard lock(mutex_);
  return buckets_.size();
}

}  // namespace vigil::cloud
