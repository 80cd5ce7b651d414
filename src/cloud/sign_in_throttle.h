// Slows down the guessing of passwords: after a few failures, a peer must wait before its next
// attempt at an address, twice as long each time; and so must a peer that has failed many times at
// any addresses. Only the guesser waits: the owner, from elsewhere, is let in. A peer's failures at
// any addresses are forgotten one by one as time goes on, so that the players who share an address
// do not pile up their typos until all of them wait.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "cloud/peer_memory.h"

namespace vigil::cloud {

class SignInThrottle {
 public:
  static constexpr size_t kPeersHeld = 16384;
  static constexpr size_t kAddressesOfAPeer = 16;

  // 0 when an attempt may go ahead, else the milliseconds to wait. An attempt counts as a failure
  // from the start, so that many guesses sent at once gain nothing; one that must wait counts for
  // nothing and is not remembered.
  int64_t admit(const std::string& peer, const std::string& email, int64_t nowMs);
  void succeeded(const std::string& peer, const std::string& email, int64_t nowMs);

  struct Held {
    size_t peers = 0;
    size_t addresses = 0;  // Pairs of a peer and an address.
  };
  Held held();

 private:
  struct Failures {
    int count = 0;
    int64_t lastMs = 0;  // When the last of them was admitted.

    bool remembered(int64_t nowMs) const;
    // Keeps the more failures, or as many and later, of those still remembered.
    void fold(const Failures& other, int64_t nowMs);
  };
  struct Address {
    uint64_t email = 0;
    // Those it started with, being judged as the addresses that were forgotten, are not its own: they
    // are not given back when it is forgotten in turn, for then every typo would add to all.
    int inherited = 0;
    Failures own;

    Failures judged() const { return {inherited + own.count, own.lastMs}; }
  };
  struct Peer {
    Failures failures;               // At any addresses.
    int64_t drainedMs = 0;           // Failures are forgotten up to here.
    std::vector<Address> addresses;  // At most kAddressesOfAPeer.
    Failures otherAddresses;         // The strictest of the addresses forgotten: where one not held starts.

    void drain(int64_t nowMs);
    // Its failures at any addresses as they are by then, without the rest.
    Peer failuresAt(int64_t nowMs) const;
    Failures at(uint64_t email, int64_t nowMs) const;
    void count(uint64_t email, int64_t nowMs);
    bool counts(int64_t nowMs) const;
    void fold(const Peer& other, int64_t nowMs);
  };

  std::mutex mutex_;
  PeerMemory<Peer> peers_{kPeersHeld};
};

}  // namespace vigil::cloud
