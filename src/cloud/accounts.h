// Who the players are and how they prove it. A sign-in opens a session: a short-lived token for
// requests and a long-lived one that renews it. Only hashes of either are stored.
//
// Every operation throws a Refusal when it turns the caller down.
#pragma once

#include <cstdint>
#include <string>

#include "cloud/peer_allowance.h"
#include "cloud/sign_in_throttle.h"
#include "cloud/store.h"

namespace vigil::cloud {

constexpr int64_t kTokenLifeMs = 60 * 60 * 1000;
constexpr int64_t kRefreshLifeMs = 90 * 24 * kTokenLifeMs;

struct Session {
  std::string userId;
  std::string displayName;
  std::string email;
  std::string token;
  std::string refreshToken;
};

class Accounts {
 public:
  explicit Accounts(Store& store);

  // A key that was never seen before makes a new account. `peer` is the one that asks (Request::peer).
  Session signInWithKey(const std::string& key, const std::string& peer, int64_t nowMs);
  Session signInWithEmail(const std::string& email, const std::string& password, const std::string& peer,
                          int64_t nowMs);
  Session create(const std::string& email, const std::string& password, const std::string& peer, int64_t nowMs);
  Session createAnonymous(const std::string& peer, int64_t nowMs);
  Session refresh(const std::string& refreshToken, int64_t nowMs);
  void signOut(const std::string& token);

  // The id of the token's user, empty when it is unknown or has expired. Only inside the store's work.
  std::string userOf(const std::string& token, int64_t nowMs);

 private:
  // Opens a session for the account whose number `findAccount` gives, in one transaction with it.
  Session openSession(int64_t nowMs, const std::function<std::string()>& findAccount);
  // Throws unless `peer` may make one more account now.
  void takeAccountAllowance(const std::string& peer, int64_t nowMs);
  // Throws when the store is full. Only inside a transaction.
  void checkRoomForAccount();

  Store& store_;
  SignInThrottle throttle_;
  PeerAllowance newAccounts_;
};

}  // namespace vigil::cloud
