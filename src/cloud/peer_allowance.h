// Lets each peer do a thing a few times at once, and then once in every interval: a bucket of
// tokens for each peer that fills up again with time.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vigil::cloud {

class PeerAllowance {
 public:
  PeerAllowance(int64_t burst, int64_t intervalMs) : burst_(burst), intervalMs_(intervalMs) {}

  // 0 when the peer may go ahead, which uses one token; else the milliseconds until it may. A peer
  // inside the process (empty) always may.
  int64_t take(const std::string& peer, int64_t nowMs);

 private:
  const int64_t burst_;
  const int64_t intervalMs_;
  std::mutex mutex_;
  // When each peer's bucket is full again; a peer whose bucket is full has no entry.
  std::unordered_map<std::string, int64_t> fullAtMs_;
  int64_t lastSweepMs_ = 0;
};

}  // namespace vigil::cloud
