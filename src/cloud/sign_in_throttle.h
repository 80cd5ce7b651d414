// Slows down the guessing of passwords: after a few failures, a peer must wait before its next
// attempt at an address, twice as long each time; and so must a peer that has failed many times at
// any addresses. Only the guesser waits: the owner, from elsewhere, is let in. A peer's failures at
// any addresses are forgotten one by one as time goes on, so that the players who share an address
// do not pile up their typos until all of them wait.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "cloud/peer_memory.h"

namespace vigil::cloud {

class SignInThrottle {
 public:
  static constexpr size_t kPeersHeld = 16384;
  static constexpr size_t kAddressesOfAPeer = 16;
  // Where the addresses that peers were made to forget are kept, with all their failures: in one cell
  // of each row, for all peers, by a keyed hash of the peer and the address. An address that is not
  // held starts from the least of its cells, which is no less than what it had, however many others
  // share them; a stranger meets the failures of others only where they fill all of its cells at
  // once. One place for each peer would hold a guesser as well, but there the typos of the players
  // behind one address would add up, each new address starting from the last one forgotten.
  static constexpr size_t kForgottenAddressRows = 6;
  static constexpr size_t kForgottenAddressCells = 4 * kPeersHeld;  // In each row.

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
  // What the addresses forgotten in one place add up to: as many failures as the most of them,
  // remembered as long as the last, and a wait that ends no sooner than any of theirs.
  struct Cell {
    int64_t lastMs = 0;
    int32_t count = 0;
    int32_t waitMs = 0;  // After lastMs.

    bool remembered(int64_t nowMs) const;
    void fold(const Failures& failures, int64_t nowMs);
  };
  struct Address {
    uint64_t email = 0;
    // All that it is judged by, with what it started from when it was not held: being forgotten
    // and found again must not lower it. None, and held, once the peer has signed in there.
    Failures failures;
  };
  struct Peer {
    Failures failures;               // At any addresses.
    int64_t drainedMs = 0;           // Failures are forgotten up to here.
    std::vector<Address> addresses;  // At most kAddressesOfAPeer.

    // How many of its failures at any addresses are forgotten by then.
    int forgottenBy(int64_t nowMs) const;
    void drain(int64_t nowMs);
    const Address* find(uint64_t email) const;
    // Holds the address with `failures`, making room for it if it is not held; gives back the address
    // that had to leave the room for it, if one had to.
    std::optional<Address> holdAddress(uint64_t email, const Failures& failures, int64_t nowMs);
    bool limits(int64_t nowMs) const;
    // A forgotten peer leaves its cell the stricter failures at any addresses; its addresses are
    // kept apart, with the others forgotten.
    void fold(const Peer& other, int64_t nowMs);
  };

  // What an address of a peer is judged by; `waitMs` is what it must wait now.
  Failures atAddress(const Peer& peer, const std::string& name, uint64_t email, int64_t nowMs, int64_t& waitMs) const;
  // The cells of an address of a peer, one in each row.
  std::array<size_t, kForgottenAddressRows> cellsOf(const std::string& peer, uint64_t email) const;
  void forget(const std::string& peer, const Address& address, int64_t nowMs);

  std::mutex mutex_;
  PeerMemory<Peer> peers_{kPeersHeld};
  std::vector<Cell> forgottenAddresses_ = std::vector<Cell>(kForgottenAddressRows * kForgottenAddressCells);
};

}  // namespace vigil::cloud
