#include "cloud/sign_in_throttle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace vigil::cloud {
namespace {

// A peer may mistype one address a few times, and several players may share a peer's address.
constexpr int kFreeAttemptsAtAnAddress = 5;
constexpr int kFreeAttemptsOfAPeer = 20;
constexpr int64_t kFirstDelayMs = 1000;
constexpr int kMaxDoublings = 8;
// Failures at an address are forgotten this long after the last; a peer's, one in each interval.
constexpr int64_t kMemoryMs = 60 * 60 * 1000;
constexpr int64_t kMsToForgetAFailure = 10 * 1000;

int64_t since(int64_t thenMs, int64_t nowMs) { return std::abs(nowMs - thenMs); }

// How long the next attempt must wait after the last of so many failures.
int64_t delayAfter(int failures, int freeAttempts) {
  return failures < freeAttempts ? 0 : kFirstDelayMs << std::min(failures - freeAttempts, kMaxDoublings);
}

// How much longer the next attempt must wait.
int64_t waitAfter(int failures, int64_t lastMs, int freeAttempts, int64_t nowMs) {
  return std::max<int64_t>(0, delayAfter(failures, freeAttempts) - since(lastMs, nowMs));
}

}  // namespace

bool SignInThrottle::Failures::remembered(int64_t nowMs) const {
  return count > 0 && since(lastMs, nowMs) <= kMemoryMs;
}

void SignInThrottle::Failures::fold(const Failures& other, int64_t nowMs) {
  if (!other.remembered(nowMs)) return;
  if (!remembered(nowMs) || std::pair(other.count, other.lastMs) > std::pair(count, lastMs)) *this = other;
}

int SignInThrottle::Peer::forgottenBy(int64_t nowMs) const {
  if (nowMs < drainedMs) return 0;
  return static_cast<int>(std::min<int64_t>(failures.count, (nowMs - drainedMs) / kMsToForgetAFailure));
}

// A clock set back starts the forgetting again from its new time.
void SignInThrottle::Peer::drain(int64_t nowMs) {
  if (nowMs < drainedMs) {
    drainedMs = nowMs;
    return;
  }
  const int forgotten = forgottenBy(nowMs);
  failures.count -= forgotten;
  drainedMs = failures.count == 0 ? nowMs : drainedMs + forgotten * kMsToForgetAFailure;
}

bool SignInThrottle::Cell::remembered(int64_t nowMs) const { return count > 0 && since(lastMs, nowMs) <= kMemoryMs; }

void SignInThrottle::Cell::fold(const Failures& failures, int64_t nowMs) {
  if (!failures.remembered(nowMs)) return;
  if (!remembered(nowMs)) *this = {};
  const int64_t freeAtMs =
      std::max(lastMs + waitMs, failures.lastMs + delayAfter(failures.count, kFreeAttemptsAtAnAddress));
  lastMs = std::max(lastMs, failures.lastMs);
  count = std::max(count, failures.count);
  waitMs = static_cast<int32_t>(std::max<int64_t>(0, freeAtMs - lastMs));
}

const SignInThrottle::Address* SignInThrottle::Peer::find(uint64_t email) const {
  const auto found = std::ranges::find(addresses, email, &Address::email);
  return found == addresses.end() ? nullptr : &*found;
}

std::optional<SignInThrottle::Address> SignInThrottle::Peer::holdAddress(uint64_t email, const Failures& failures,
                                                                         int64_t nowMs) {
  std::optional<Address> pushedOut;
  auto found = std::ranges::find(addresses, email, &Address::email);
  if (found == addresses.end()) {
    std::erase_if(addresses, [&](const Address& address) { return since(address.failures.lastMs, nowMs) > kMemoryMs; });
    if (addresses.size() >= kAddressesOfAPeer) {
      const auto oldest = std::ranges::min_element(addresses, {}, [](const Address& a) { return a.failures.lastMs; });
      pushedOut = *oldest;
      addresses.erase(oldest);
    }
    found = addresses.insert(addresses.end(), {email});
  }
  found->failures = failures;
  return pushedOut;
}

bool SignInThrottle::Peer::limits(int64_t nowMs) const {
  return failures.count > forgottenBy(nowMs) ||
         std::ranges::any_of(addresses, [&](const Address& address) { return address.failures.remembered(nowMs); });
}

void SignInThrottle::Peer::fold(const Peer& other, int64_t nowMs) {
  Peer theirs{.failures = other.failures, .drainedMs = other.drainedMs};
  theirs.drain(nowMs);
  drain(nowMs);
  if (std::pair(theirs.failures.count, theirs.failures.lastMs) > std::pair(failures.count, failures.lastMs)) {
    failures = theirs.failures;
  }
  drainedMs = std::max(drainedMs, theirs.drainedMs);
}

std::array<size_t, SignInThrottle::kForgottenAddressRows> SignInThrottle::cellsOf(const std::string& peer,
                                                                                  uint64_t email) const {
  // Two halves of one hash make a cell in each row, as if each row had a hash of its own.
  const uint64_t hash = keyedHash(fmt::format("{}\n{:x}", peer, email));
  const uint64_t first = hash & 0xffffffff;
  const uint64_t step = hash >> 32 | 1;
  std::array<size_t, kForgottenAddressRows> cells{};
  for (size_t row = 0; row < cells.size(); ++row) {
    cells[row] = row * kForgottenAddressCells + (first + row * step) % kForgottenAddressCells;
  }
  return cells;
}

SignInThrottle::Failures SignInThrottle::atAddress(const Peer& peer, const std::string& name, uint64_t email,
                                                   int64_t nowMs, int64_t& waitMs) const {
  waitMs = 0;
  if (const Address* held = peer.find(email)) {
    if (!held->failures.remembered(nowMs)) return {};
    waitMs = waitAfter(held->failures.count, held->failures.lastMs, kFreeAttemptsAtAnAddress, nowMs);
    return held->failures;
  }
  Failures least{std::numeric_limits<int>::max(), std::numeric_limits<int64_t>::max()};
  int64_t freeAtMs = std::numeric_limits<int64_t>::max();
  for (const size_t index : cellsOf(name, email)) {
    const Cell& cell = forgottenAddresses_[index];
    if (!cell.remembered(nowMs)) return {};
    least = {std::min<int>(least.count, cell.count), std::min(least.lastMs, cell.lastMs)};
    freeAtMs = std::min(freeAtMs, cell.lastMs + cell.waitMs);
  }
  waitMs = std::max<int64_t>(0, freeAtMs - nowMs);
  return least;
}

// The whole of what the address was judged by, so that the next look-up finds no fewer failures there.
void SignInThrottle::forget(const std::string& peer, const Address& address, int64_t nowMs) {
  for (const size_t index : cellsOf(peer, address.email)) forgottenAddresses_[index].fold(address.failures, nowMs);
}

int64_t SignInThrottle::admit(const std::string& peer, const std::string& email, int64_t nowMs) {
  const uint64_t address = keyedHash(email);
  const std::lock_guard lock(mutex_);
  peers_.forgetSome(nowMs);
  const Peer* held = peers_.find(peer);
  Peer record = held ? *held : peers_.forgotten(peer);
  record.drain(nowMs);
  int64_t addressWait = 0;
  const Failures before = atAddress(record, peer, address, nowMs, addressWait);
  // A peer inside the process is one player.
  const int64_t wait = std::max(
      addressWait,
      peer.empty() ? 0 : waitAfter(record.failures.count, record.failures.lastMs, kFreeAttemptsOfAPeer, nowMs));
  if (wait > 0) return wait;
  if (const auto pushedOut = record.holdAddress(address, {before.count + 1, nowMs}, nowMs)) {
    forget(peer, *pushedOut, nowMs);
  }
  record.failures = {record.failures.count + 1, nowMs};
  peers_.keep(peer, std::move(record), nowMs, [&](const std::string& forgotten, const Peer& itsRecord) {
    for (const Address& itsAddress : itsRecord.addresses) forget(forgotten, itsAddress, nowMs);
  });
  return 0;
}

void SignInThrottle::succeeded(const std::string& peer, const std::string& email, int64_t nowMs) {
  const uint64_t address = keyedHash(email);
  const std::lock_guard lock(mutex_);
  Peer* held = peers_.find(peer);
  if (!held) return;
  // Held with no failures, so that the next typo there starts afresh, not from the cells where the
  // address may have been forgotten before.
  if (const auto pushedOut = held->holdAddress(address, {0, nowMs}, nowMs)) forget(peer, *pushedOut, nowMs);
  // Only this attempt is taken back: a peer's success at one address excuses no guesses at others.
  held->drain(nowMs);
  if (held->failures.count > 0) --held->failures.count;
}

SignInThrottle::Held SignInThrottle::held() {
  const std::lock_guard lock(mutex_);
  Held held{.peers = peers_.size()};
  peers_.visit([&](const Peer& peer) { held.addresses += peer.addresses.size(); });
  return held;
}

}  // namespace vigil::cloud
