/*
 * Finds or makes accounts and gives out sessions for them. Each way of signing in or signing up
 * checks its input, then hands openSession a callback that yields the account number, so that the
 * account and its session are settled in one transaction. The plain tokens leave only in the
 * returned Session; the table holds their digests, and later calls look a session up by hashing
 * what the caller presents.
 */
#include "cloud/accounts.h"

#include <algorithm>
#include <cctype>

#include "cloud/protocol.h"
#include "cloud/secrets.h"

namespace vigil::cloud {
namespace {

constexpr size_t kMaxEmailLength = 254;
constexpr size_t kMinPasswordLength = 8;
constexpr size_t kMaxPasswordLength = 256;
constexpr int64_t kMaxSessions = 32;
// Each device makes its account once; a household or a school may share one address.
constexpr int64_t kAccountsAtOnce = 20;
constexpr int64_t kMsForAnotherAccount = 3 * 60 * 1000;

// An id is a name, not a secret: knowing one opens nothing.
std::string userId(const std::string& number) { return "player" + number; }

// The access token is new at each call, but the refresh token is the caller's choice: openSession
// passes a fresh one, refresh passes the one in use.
Session newSession(const std::string& number, const std::string& email, std::string refreshToken) {
  return {userId(number), "Player " + number, email, randomSecret(), std::move(refreshToken)};
}

// Lower case makes "A@B" and "a@b" the same account, so sign-in and sign-up must both go through
// here. Something has to stand on both sides of the first @, and spaces and control characters are
// refused.
std::string normalEmail(std::string email) {
  const size_t at = email.find('@');
  const bool blanks = std::ranges::any_of(email, [](unsigned char c) { return c <= ' '; });
  if (at == 0 || at == email.npos || at + 1 == email.size() || blanks || email.size() > kMaxEmailLength) {
    throw Refusal(kBadRequest, "that is not an e-mail address");
  }
  for (char& c : email) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return email;
}

// Characters, not bytes: the text is valid UTF-8, which the JSON parser has seen to.
size_t characters(const std::string& text) {
  // Continuation bytes have the form 10xxxxxx and are skipped: an accented e stored as C3 A9
  // counts once, for C3.
  return static_cast<size_t>(std::ranges::count_if(text, [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

Accounts::Accounts(Store& store) : store_(store), newAccounts_(kAccountsAtOnce, kMsForAnotherAccount) {}

void Accounts::takeAccountAllowance(const std::string& peer, int64_t nowMs) {
  // A result of 0 means that the account is allowed; anything else is the time to wait, which the
  // refusal passes on.
  if (const int64_t waitMs = newAccounts_.take(peer, nowMs)) {
    throw tooSoon("too many new accounts from your address; try again later", waitMs);
  }
}

void Accounts::checkRoomForAccount() {
  if (store_.full()) throw Refusal(kInsufficientStorage, "the server's storage is full and takes no new accounts");
}

// The callback runs inside the transaction, so it may query the store and call
// checkRoomForAccount. A Refusal that it throws comes before any session is written.
Session Accounts::openSession(int64_t nowMs, const std::function<std::string()>& findAccount) {
  Session session;
  store_.transact([&] {
    const std::string number = findAccount();
    const auto email = store_.query("SELECT email FROM accounts WHERE number = ?", {number});
    session = newSession(number, email.at(0)[0], randomSecret());
    // Keeps the 31 sessions that expire last and deletes the rest, so that the one inserted next
    // makes at most 32. With 32 present, the one closest to its end goes. LIMIT -1 sets no limit;
    // SQLite needs it there before an OFFSET.
    store_.query(
        "DELETE FROM sessions WHERE rowid IN (SELECT rowid FROM sessions WHERE account = ?"
        " ORDER BY refresh_expires DESC LIMIT -1 OFFSET ?)",
        {number, kMaxSessions - 1});
    // The values go by position: account, token hash and expiry, refresh hash and expiry. A change
    // to the table's columns has to be matched here.
    store_.query("INSERT INTO sessions VALUES (?, ?, ?, ?, ?)", {number, digest(session.token), nowMs + kTokenLifeMs,
                                                                 digest(session.refreshToken), nowMs + kRefreshLifeMs});
  });
  return session;
}

Session Accounts::signInWithKey(const std::string& key, const std::string& peer, int64_t nowMs) {
  if (!looksLikeSecret(key)) throw Refusal(kBadRequest, "an account key is 64 hexadecimal digits");
  const std::string hash = digest(key);
  return openSession(nowMs, [&] {
    auto found = store_.query("SELECT number FROM accounts WHERE key_hash = ?", {hash});
    // Only an unseen key costs allowance. Room is checked first, so a full store uses up none of
    // it.
    if (found.empty()) {
      checkRoomForAccount();
      takeAccountAllowance(peer, nowMs);
      found = store_.query("INSERT INTO accounts(key_hash) VALUES (?) RETURNING number", {hash});
    }
    return found.at(0)[0];
  });
}

Session Accounts::signInWithEmail(const std::string& email, const std::string& password, const std::string& peer,
                                  int64_t nowMs) {
  const std::string address = normalEmail(email);
  if (const int64_t waitMs = throttle_.admit(peer, address, nowMs)) {
    throw tooSoon("too many failed sign-ins; try again later", waitMs);
  }
  // The password is hashed and compared after the read has ended, so the slow work does not hold
  // up the store.
  std::vector<Store::Row> found;
  store_.read([&] { found = store_.query("SELECT number, password_hash FROM accounts WHERE email = ?", {address}); });
  if (found.empty()) hashPassword(password);  // An unknown address takes as long as a known one.
  // The empty check comes first because found[0] needs a row. Both failures give the same answer,
  // which does not tell whether the address is known.
  if (found.empty() || !passwordMatches(found[0][1], password)) {
    throw Refusal(kUnauthorized, "wrong e-mail address or password");
  }
  throttle_.succeeded(peer, address, nowMs);
  return openSession(nowMs, [&] { return found[0][0]; });
}

Session Accounts::create(const std::string& email, const std::string& password, const std::string& peer,
                         int64_t nowMs) {
  const std::string address = normalEmail(email);
  if (characters(password) < kMinPasswordLength || characters(password) > kMaxPasswordLength) {
    throw Refusal(kBadRequest, "a password has 8 to 256 characters");
  }
  takeAccountAllowance(peer, nowMs);  // Before the slow hash, which a flood would otherwise get.
  const std::string hash = hashPassword(password);
  return openSession(nowMs, [&] {
    checkRoomForAccount();
    // An ignored insert returns no row, so an empty result means that the address is taken.
    const auto made = store_.query(
        "INSERT OR IGNORE INTO accounts(email, password_hash) VALUES (?, ?) RETURNING number", {address, hash});
    if (made.empty()) throw Refusal(kConflict, "that e-mail address already has an account");
    return made[0][0];
  });
}

// No e-mail or key is recorded here, so the returned session is all that the caller has to reach
// the account again.
Session Accounts::createAnonymous(const std::string& peer, int64_t nowMs) {
  return openSession(nowMs, [&] {
    checkRoomForAccount();
    takeAccountAllowance(peer, nowMs);
    return store_.query("INSERT INTO accounts DEFAULT VALUES RETURNING number").at(0)[0];
  });
}

// Renews a session in place: the refresh token stays the same and gets another 90 days from now,
// while the new access token overwrites the old one, which stops working at once.
Session Accounts::refresh(const std::string& refreshToken, int64_t nowMs) {
  const std::string hash = digest(refreshToken);
  Session session;
  store_.transact([&] {
    // The comparison is strict: a session whose refresh_expires equals nowMs has ended.
    const auto found = store_.query(
        "SELECT number, email FROM sessions JOIN accounts ON account = number"
        " WHERE refresh_hash = ? AND refresh_expires > ?",
        {hash, nowMs});
    if (found.empty()) throw Refusal(kUnauthorized, "the session has ended; sign in again");
    session = newSession(found[0][0], found[0][1], refreshToken);
    store_.query(
        "UPDATE sessions SET token_hash = ?, token_expires = ?, refresh_expires = ?"
        " WHERE refresh_hash = ?",
        {digest(session.token), nowMs + kTokenLifeMs, nowMs + kRefreshLifeMs, hash});
  });
  return session;
}

// Deletes the whole row, so the refresh token ends with the access token. An expired token still
// works here, and an unknown one deletes nothing.
void Accounts::signOut(const std::string& token) {
  store_.transact([&] { store_.query("DELETE FROM sessions WHERE token_hash = ?", {digest(token)}); });
}

std::string Accounts::userOf(const std::string& token, int64_t nowMs) {
  const auto found =
      store_.query("SELECT account FROM sessions WHERE token_hash = ? AND token_expires > ?", {digest(token), nowMs});
  return found.empty() ? "" : userId(found[0][0]);
}

}  // namespace vigil::cloud
