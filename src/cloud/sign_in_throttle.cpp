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
// Failures at an address are forgotten this long after the last; a peer's, one in each interval.
constexpr int64_t kMemoryMs = 60 * 60 * 1000;
constexpr int64_t kMsToForgetAFailure = 10 * 1000;

int64_t since(int64_t thenMs, int64_t nowMs) { return std::abs(nowMs - thenMs); }

// How much longer the next attempt must wait.
int64_t waitAfter(int failures, int64_t lastMs, int freeAttempts, int64_t nowMs) {
  if (failures < freeAttempts) return 0;
  const int64_t delay = kFirstDelayMs << std::min(failures - freeAttempts, kMaxDoublings);
  return std::max<int64_t>(0, delay - since(lastMs, nowMs));
}

}  // namespace

bool SignInThrottle::Failures::remembered(int64_t nowMs) const {
  return count > 0 && since(lastMs, nowMs) <= kMemoryMs;
}

void SignInThrottle::Failures::fold(const Failures& other, int64_t nowMs) {
  if (!other.remembered(nowMs)) return;
  if (!remembered(nowMs) || std::pair(other.count, other.lastMs) > std::pair(count, lastMs)) *this = other;
}

// A clock set back starts the forgetting again from its new time.
void SignInThrottle::Peer::drain(int64_t nowMs) {
  if (nowMs < drainedMs) {
    drainedMs = nowMs;
    return;
  }
  const int64_t forgotten = std::min<int64_t>(failures.count, (nowMs - drainedMs) / kMsToForgetAFailure);
  failures.count -= static_cast<int>(forgotten);
  drainedMs = failures.count == 0 ? nowMs : drainedMs + forgotten * kMsToForgetAFailure;
}

SignInThrottle::Failures SignInThrottle::Peer::at(uint64_t email, int64_t nowMs) const {
  const auto found = std::ranges::find(addresses, email, &Address::email);
  if (found != addresses.end()) return found->judged();
  return otherAddresses.remembered(nowMs) ? otherAddresses : Failures{};
}

void SignInThrottle::Peer::count(uint64_t email, int64_t nowMs) {
  auto found = std::ranges::find(addresses, email, &Address::email);
  if (found == addresses.end()) {
    const int inherited = at(email, nowMs).count;
    std::erase_if(addresses, [&](const Address& address) { return !address.own.remembered(nowMs); });
    if (addresses.size() >= kAddressesOfAPeer) {
      // The address of the oldest failures goes, and every address not held is judged as strictly as it.
      const auto oldest = std::ranges::min_element(addresses, {}, [](const Address& a) { return a.own.lastMs; });
      otherAddresses.fold(oldest->own, nowMs);
      addresses.erase(oldest);
    }
    found = addresses.insert(addresses.end(), {email, inherited, {}});
  }
  found->own = {found->own.count + 1, nowMs};
}

SignInThrottle::Peer SignInThrottle::Peer::failuresAt(int64_t nowMs) const {
  Peer drained{.failures = failures, .drainedMs = drainedMs};
  drained.drain(nowMs);
  return drained;
}

bool SignInThrottle::Peer::counts(int64_t nowMs) const {
  return failuresAt(nowMs).failures.count > 0 || otherAddresses.remembered(nowMs) ||
         std::ranges::any_of(addresses, [&](const Address& address) { return address.own.remembered(nowMs); });
}

// What a forgotten peer leaves in its cell: the stricter of each count, addresses and all.
void SignInThrottle::Peer::fold(const Peer& other, int64_t nowMs) {
  const Peer drained = other.failuresAt(nowMs);
  drain(nowMs);
  const auto strictness = [](const Failures& f) { return std::pair(f.count, f.lastMs); };
  if (strictness(drained.failures) > strictness(failures)) failures = drained.failures;
  drainedMs = std::max(drainedMs, drained.drainedMs);
  otherAddresses.fold(other.otherAddresses, nowMs);
  for (const Address& address : other.addresses) otherAddresses.fold(address.own, nowMs);
}

int64_t SignInThrottle::admit(const std::string& peer, const std::string& email, int64_t nowMs) {
  const uint64_t address = keyedHash(email);
  const std::lock_guard lock(mutex_);
  peers_.forgetSome(nowMs);
  const Peer* held = peers_.find(peer);
  Peer record = held ? *held : peers_.forgotten(peer);
  record.drain(nowMs);
  const Failures atAddress = record.at(address, nowMs);
  // A peer inside the process is one player.
  const int64_t wait = std::max(
      waitAfter(atAddress.count, atAddress.lastMs, kFreeAttemptsAtAnAddress, nowMs),
      peer.empty() ? 0 : waitAfter(record.failures.count, record.failures.lastMs, kFreeAttemptsOfAPeer, nowMs));
  if (wait > 0) return wait;
  record.count(address, nowMs);
  record.failures = {record.failures.count + 1, nowMs};
  peers_.keep(peer, std::move(record), nowMs);
  return 0;
}

void SignInThrottle::succeeded(const std::string& peer, const std::string& email, int64_t nowMs) {
  const uint64_t address = keyedHash(email);
  const std::lock_guard lock(mutex_);
  Peer* held = peers_.find(peer);
  if (!held) return;
  std::erase_if(held->addresses, [&](const Address& failed) { return failed.email == address; });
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
