#include "cloud/sign_in_throttle.h"

#include <algorithm>
#include <cstdlib>

namespace vigil::cloud {
namespace {

// A peer may mistype one address a few times, and several players may share a peer's address.
constexpr int kFreeAttemptsAtAnAddress = 5;
constexpr int kFreeAttemptsOfAPeer = 20;
constexpr int64_t kFirstDelayMs = 1000;
constexpr int kMaxDoublings = 8;
constexpr int64_t kMemoryMs = 60 * 60 * 1000;

int64_t since(int64_t thenMs, int64_t nowMs) { return std::abs(nowMs - thenMs); }

// How much longer the next attempt must wait.
int64_t waitAfter(int failures, int64_t lastMs, int freeAttempts, int64_t nowMs) {
  if (failures < freeAttempts) return 0;
  const int64_t delay = kFirstDelayMs << std::min(failures - freeAttempts, kMaxDoublings);
  return std::max<int64_t>(0, delay - since(lastMs, nowMs));
}

}  // namespace

int64_t SignInThrottle::admit(const std::string& peer, const std::string& email, int64_t nowMs) {
  const std::lock_guard lock(mutex_);
  forgetOld(nowMs);
  Failures& atAddress = byPair_[peer + '\n' + email];
  Failures* ofPeer = peer.empty() ? nullptr : &byPeer_[peer];
  const int64_t wait = std::max(waitAfter(atAddress.count, atAddress.lastMs, kFreeAttemptsAtAnAddress, nowMs),
                                ofPeer ? waitAfter(ofPeer->count, ofPeer->lastMs, kFreeAttemptsOfAPeer, nowMs) : 0);
  if (wait > 0) return wait;
  for (Failures* failures : {&atAddress, ofPeer}) {
    if (failures) *failures = {failures->count + 1, nowMs};
  }
  return 0;
}

void SignInThrottle::succeeded(const std::string& peer, const std::string& email) {
  const std::lock_guard lock(mutex_);
  byPair_.erase(peer + '\n' + email);
  // Only this attempt is taken back: a peer's success at one address excuses no guesses at others.
  if (const auto found = byPeer_.find(peer); found != byPeer_.end() && found->second.count > 0) {
    --found->second.count;
  }
}

void SignInThrottle::forgetOld(int64_t nowMs) {
  if (since(lastSweepMs_, nowMs) <= kMemoryMs) return;
  for (Record* record : {&byPair_, &byPeer_}) {
    std::erase_if(*record, [&](const auto& entry) { return since(entry.second.lastMs, nowMs) > kMemoryMs; });
  }
  lastSweepMs_ = nowMs;
}

}  // namespace vigil::cloud
