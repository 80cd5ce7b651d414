// Lets each peer do a thing a few times at once, and then once in every interval: a bucket of
// tokens for each peer that fills up again with time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>

#include "cloud/peer_memory.h"

namespace vigil::cloud {

class PeerAllowance {
 public:
  static constexpr size_t kPeersHeld = 16384;

  PeerAllowance(int64_t burst, int64_t intervalMs) : burst_(burst), intervalMs_(intervalMs) {}

  // 0 when the peer may go ahead, which uses one token; else the milliseconds until it may. A peer
  // inside the process (empty) always may.
  int64_t take(const std::string& peer, int64_t nowMs);

  size_t peersHeld();

 private:
  // When the bucket is full again; a peer whose bucket is full need not be held.
  struct Bucket {
    int64_t fullAtMs = 0;

    bool limits(int64_t nowMs) const { return fullAtMs > nowMs; }
    void fold(const Bucket& other, int64_t) { fullAtMs = std::max(fullAtMs, other.fullAtMs); }
  };

  const int64_t burst_;
  const int64_t intervalMs_;
  std::mutex mutex_;
  PeerMemory<Bucket> buckets_{kPeersHeld};
};

}  // namespace vigil::cloud
