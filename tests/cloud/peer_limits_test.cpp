// The limits that each peer meets, on a clock of the test's own.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <queue>
#include <random>

#include "cloud/peer_allowance.h"
#include "cloud/sign_in_throttle.h"

namespace vigil::cloud {
namespace {

using testing::ElementsAre;

constexpr int64_t kStart = 1'800'000'000'000;
const std::string kGuesser = "198.51.100.2";
const std::string kAnn = "ann@example.com";

std::string network(int i) { return fmt::format("2001:db8:{:x}:{:x}::/64", i >> 16, i & 0xffff); }
std::string address(int i) { return fmt::format("player{}@example.com", i); }

// Waits as long as it is told to; the time of the attempt that goes ahead.
int64_t admitWhenAllowed(SignInThrottle& throttle, const std::string& peer, const std::string& email, int64_t& nowMs) {
  while (const int64_t wait = throttle.admit(peer, email, nowMs)) nowMs += wait;
  return nowMs;
}

TEST(SignInThrottle, OneAddressIsGuessedNoFasterThanFiveAtOnceAndThenTwiceAsSlowlyEachTime) {
  SignInThrottle throttle;
  int64_t now = kStart;
  std::vector<int64_t> gaps;
  for (int64_t last = now; gaps.size() < 16; last = now)
    gaps.push_back(admitWhenAllowed(throttle, kGuesser, kAnn, now) - last);
  EXPECT_THAT(gaps,
              ElementsAre(0, 0, 0, 0, 0, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 256000, 256000));
  EXPECT_GT(throttle.admit(kGuesser, kAnn, now + 255'000), 0) << "no one else's success excuses the guesses";
}

TEST(SignInThrottle, APeerGuessingAtManyAddressesIsHeldToOneGuessInAboutTenSeconds) {
  SignInThrottle throttle;
  int admitted = 0;
  for (int i = 0; i < 20; ++i) admitted += throttle.admit(kGuesser, address(i), kStart) == 0;
  EXPECT_EQ(admitted, 20);
  EXPECT_GT(throttle.admit(kGuesser, address(20), kStart), 0);

  int64_t now = kStart;
  int inAnHour = 0;
  while (now < kStart + 3'600'000) admitWhenAllowed(throttle, kGuesser, address(++inAnHour + 20), now);
  EXPECT_LE(inAnHour, 3600 / 10 + 20);
  EXPECT_GE(inAnHour, 3600 / 20) << "its failures are forgotten while it goes on";
}

// Players behind one address (a carrier's or a school's) sign in one after another, and some mistype their
// password; none of the right ones is turned away.
TEST(SignInThrottle, ASharedAddressDoesNotLockItsOwnPlayersOut) {
  struct Crowd {
    int players;
    int64_t everyMs;
    int mistyped;  // One attempt in so many.
    int64_t forMs;
  };
  for (const Crowd crowd : {Crowd{500, 1200, 10, 3'600'000}, Crowd{30, 400, 9, 80'000}}) {
    SCOPED_TRACE(crowd.players);
    SignInThrottle throttle;
    std::mt19937 random(7);
    int right = 0;
    int refused = 0;
    for (int64_t now = kStart; now < kStart + crowd.forMs; now += crowd.everyMs) {
      const std::string email = address(static_cast<int>(random() % crowd.players));
      const bool isRight = random() % crowd.mistyped != 0;
      const bool admitted = throttle.admit(kGuesser, email, now) == 0;
      if (isRight && admitted) throttle.succeeded(kGuesser, email, now);
      right += isRight;
      refused += isRight && !admitted;
    }
    EXPECT_EQ(refused, 0) << "of " << right;
  }
}

// A guesser that has the throttle forget its address, or itself, must wait at that address as it would have.
TEST(SignInThrottle, BeingForgottenIsNoFreshStart) {
  const std::function<void(SignInThrottle&, int64_t&)> asItWas = [](SignInThrottle&, int64_t&) {};
  const std::function<void(SignInThrottle&, int64_t&)> ownAddresses = [](SignInThrottle& throttle, int64_t& now) {
    for (int i = 0; i < int{SignInThrottle::kAddressesOfAPeer}; ++i) {
      now += 10'000;
      admitWhenAllowed(throttle, kGuesser, address(i), now);
    }
  };
  const std::function<void(SignInThrottle&, int64_t&)> otherPeers = [](SignInThrottle& throttle, int64_t& now) {
    for (int i = 0; i < int{SignInThrottle::kPeersHeld}; ++i) ASSERT_EQ(throttle.admit(network(i), kAnn, ++now), 0);
  };
  std::vector<int64_t> waits;
  for (const auto& forget : {asItWas, ownAddresses, otherPeers}) {
    SignInThrottle throttle;
    int64_t now = kStart;
    for (int i = 0; i < 10; ++i) admitWhenAllowed(throttle, kGuesser, kAnn, now);
    forget(throttle, now);
    admitWhenAllowed(throttle, kGuesser, kAnn, now);
    waits.push_back(throttle.admit(kGuesser, kAnn, now));
  }
  EXPECT_THAT(waits, ElementsAre(64000, 64000, 64000));
}

// A guesser that has its target forgotten after each guess, by trying other addresses or by having other peers
// push it out, guesses there no faster than it would alone: once an hour's doublings are behind it, one guess in
// 256 s.
TEST(SignInThrottle, AGuesserGainsNoGuessesAtItsTargetByHavingItForgotten) {
  using Cover = std::function<void(SignInThrottle&, int64_t&)>;
  const Cover alone = [](SignInThrottle&, int64_t&) {};
  const Cover otherAddresses = [](SignInThrottle& throttle, int64_t& now) {
    for (int i = 0; i < int{SignInThrottle::kAddressesOfAPeer}; ++i)
      admitWhenAllowed(throttle, kGuesser, address(i), now);
  };
  int pushers = 0;
  const Cover otherPeers = [&](SignInThrottle& throttle, int64_t& now) {
    for (int i = 0; i < int{SignInThrottle::kPeersHeld}; ++i) throttle.admit(network(pushers++), kAnn, ++now);
  };
  const Cover signingInElsewhere = [](SignInThrottle& throttle, int64_t& now) {
    for (int i = 0; i < int{SignInThrottle::kAddressesOfAPeer}; ++i)
      admitWhenAllowed(throttle, kGuesser, address(i), now);
    throttle.succeeded(kGuesser, address(0), now);
  };
  const struct {
    const char* guesser;
    Cover cover;
  } guessers[] = {{"alone", alone},
                  {"with 16 other addresses", otherAddresses},
                  {"with 16 other addresses, signing in at one of them", signingInElsewhere},
                  {"behind 16,384 peers", otherPeers}};
  for (const auto& [guesser, cover] : guessers) {
    SignInThrottle throttle;
    int64_t now = kStart;
    int inTheSecondHour = 0;
    while (now < kStart + 2 * 3'600'000) {
      inTheSecondHour += admitWhenAllowed(throttle, kGuesser, kAnn, now) >= kStart + 3'600'000;
      cover(throttle, now);
    }
    EXPECT_LE(inTheSecondHour, 3600 / 256 + 1) << guesser;
  }
}

// Guessers that each try an address of their own as often as they may, and other addresses while they must wait
// there, so that their targets are pushed out with their waits still to run; beside them, strangers who sign in for
// the first time.
TEST(SignInThrottle, GuessersWhoseTargetsArePushedOutLockNoStrangerOut) {
  SignInThrottle throttle;
  struct Guesser {
    int64_t nextMs;
    int id;
    int others = 0;
  };
  const auto later = [](const Guesser& a, const Guesser& b) { return a.nextMs > b.nextMs; };
  std::priority_queue<Guesser, std::vector<Guesser>, decltype(later)> guessers(later);
  for (int i = 0; i < 4000; ++i) guessers.push({kStart + i, i});
  const int64_t strangersFromMs = kStart + 300'000;
  int strangers = 0;
  int refused = 0;
  while (strangers < 10'000) {
    Guesser guesser = guessers.top();
    const int64_t strangerMs = strangersFromMs + int64_t{strangers} * 30;
    if (strangerMs <= guesser.nextMs) {
      refused += throttle.admit(network(100'000 + strangers), address(1'000'000 + strangers), strangerMs) != 0;
      ++strangers;
      continue;
    }
    guessers.pop();
    const std::string peer = network(guesser.id);
    int64_t wait = throttle.admit(peer, address(guesser.id), guesser.nextMs);
    if (wait > 0) {
      const std::string other = fmt::format("other{}.{}@example.com", guesser.id, guesser.others);
      const int64_t elsewhere = throttle.admit(peer, other, guesser.nextMs);
      guesser.others += elsewhere == 0;
      wait = elsewhere == 0 ? 1 : std::min(wait, elsewhere);
    }
    guesser.nextMs += std::max<int64_t>(wait, 1);
    guessers.push(guesser);
  }
  EXPECT_EQ(refused, 0) << "of " << strangers;
}

// A player who mistyped at an address until it was pushed out signs in there, and then mistypes again.
TEST(SignInThrottle, ASuccessForgetsThePeersFailuresThereEvenOnceTheyWerePushedOut) {
  SignInThrottle throttle;
  int64_t now = kStart;
  for (int i = 0; i < 6; ++i) admitWhenAllowed(throttle, kGuesser, kAnn, now);
  for (int i = 0; i < int{SignInThrottle::kAddressesOfAPeer}; ++i)
    admitWhenAllowed(throttle, kGuesser, address(i), now);
  now += 30 * 60'000;  // Its failures at any addresses are forgotten by then, but not those at this one.
  ASSERT_EQ(throttle.admit(kGuesser, kAnn, now), 0);
  throttle.succeeded(kGuesser, kAnn, now);
  std::vector<int64_t> waits;
  for (int typo = 0; typo < 6; ++typo) waits.push_back(throttle.admit(kGuesser, kAnn, now));
  EXPECT_THAT(waits, ElementsAre(0, 0, 0, 0, 0, 1000));
}

TEST(PeerLimits, WhatIsHeldHasAFixedBound) {
  SignInThrottle oneGuesser;
  for (int i = 0; i < 200'000; ++i) oneGuesser.admit(kGuesser, address(i), kStart + i);
  EXPECT_EQ(oneGuesser.held().peers, 1);
  EXPECT_LE(oneGuesser.held().addresses, SignInThrottle::kAddressesOfAPeer);

  SignInThrottle manyGuessers;
  PeerAllowance manyAccounts(20, 180'000);
  for (int i = 0; i < 100'000; ++i) {
    manyGuessers.admit(network(i), kAnn, kStart + i);
    manyAccounts.take(network(i), kStart + i);
  }
  EXPECT_EQ(manyGuessers.held().peers, SignInThrottle::kPeersHeld);
  EXPECT_EQ(manyAccounts.peersHeld(), PeerAllowance::kPeersHeld);
}

TEST(PeerAllowance, APeerForgottenHasNoFreshBucket) {
  PeerAllowance accounts(20, 180'000);
  int64_t now = kStart;
  while (accounts.take(kGuesser, now) == 0) {
  }
  for (int i = 0; i < int{PeerAllowance::kPeersHeld}; ++i) ASSERT_EQ(accounts.take(network(i), ++now), 0);
  EXPECT_GT(accounts.take(kGuesser, now), 0);
  EXPECT_EQ(accounts.take(kGuesser, kStart + 180'000), 0) << "and it fills again as it would have";
}

}  // namespace
}  // namespace vigil::cloud
