// Slows down the guessing of passwords: after a few failures, a peer must wait before its next
// attempt at an address, twice as long each time; and so must a peer that has failed many times at
// any addresses. Only the guesser waits: the owner, from elsewhere, is let in.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vigil::cloud {

class SignInThrottle {
 public:
  // 0 when an attempt may go ahead, else the milliseconds to wait. An attempt counts as a failure
  // from the start, so that many guesses sent at once gain nothing.
  int64_t admit(const std::string& peer, const std::string& email, int64_t nowMs);
  void succeeded(const std::string& peer, const std::string& email);

 private:
  struct Failures {
    int count = 0;
    int64_t lastMs = 0;
  };
  using Record = std::unordered_map<std::string, Failures>;

  void forgetOld(int64_t nowMs);

  std::mutex mutex_;
  Record byPair_;  // Peer and address.
  Record byPeer_;  // Not for a peer inside the process.
  int64_t lastSweepMs_ = 0;
};

}  // namespace vigil::cloud
