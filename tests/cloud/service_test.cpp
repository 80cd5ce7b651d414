/*
 * Calls the service directly, with no socket or server process between: the fixture hands each
 * Request to Service::handle together with a time that the test sets, so tokens and waits run out
 * without any sleeping. Building the fixture signs in with a key, which makes the account player1
 * before a test's body starts; accounts made later count on from player2, and several tests rely
 * on those ids. Each test has a database in a temporary directory of its own. The last test goes
 * beneath the service and checks how the store keeps reads apart from an open write.
 */
#include "cloud/service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "cloud/temp_directory.h"
#include "platform/cloud/cloud_value.h"

namespace vigil::cloud {
namespace {

using testing::HasSubstr;
using testing::Not;

// Serves both to create the account and to sign in to it, since both operations take the same
// body.
const std::string kAnn = R"({"email":"ann@example.com","password":"correct horse"})";

std::string keyBody(char digit) { return R"({"key":")" + std::string(64, digit) + "\"}"; }

std::string member(const Response& response, const char* name) {
  return CloudValue::parse(response.body).value().child(name).text;
}

// The two quotes count towards the size: 5 gives "xxx" with its quotes. A size below 2 would wrap
// around, and the string's constructor would throw.
std::string textOfSize(size_t bytes) { return '"' + std::string(bytes - 2, 'x') + '"'; }

// The order of the members matters, for they are built from top to bottom: the service opens its
// files in the directory, and the token comes from a request that already uses both the service
// and `now`. They are destroyed in reverse, so the service is gone before its directory.
class CloudService : public testing::Test {
 protected:
  Response send(const Request& request) { return service.handle(request, now); }
  Response auth(const std::string& operation, const std::string& body) {
    return send({"POST", "/auth/" + operation, body});
  }
  // Gives the body whatever the status, so a refusal shows up as its error text in the comparison.
  std::string get(const std::string& path) { return send({"GET", "/db/" + path, "", token}).body; }
  int put(const std::string& path, const std::string& body) { return send({"PUT", "/db/" + path, body, token}).status; }

  TempDirectory directory;
  Service service{directory.path()};
  // Does not end in whole seconds, so a time that lost its milliseconds would be noticed where the
  // server's time is stored.
  int64_t now = 1'800'000'000'123;
  const std::string token = member(auth("key", keyBody('a')), "token");  // player1
};

TEST_F(CloudService, StoresValuesAtAnyDepth) {
  EXPECT_EQ(put("users/player1/SaveData", R"({"keys": ["b", "a"], "values": [-1, 2]})"), kOk);
  // The object {"$server":"time"} is replaced by the time of the request, which the read further
  // down finds as 1800000000123.
  EXPECT_EQ(put("users/player1/a/b/c", R"({"at":{"$server":"time"}})"), kOk);
  EXPECT_EQ(get("users/player1/SaveData"), R"({"keys":["b","a"],"values":[-1,2]})");
  EXPECT_EQ(get("users/player1/SaveData/keys/1"), R"("a")");
  // The array has the indices 0 and 1; reading past its end gives null, not an error.
  EXPECT_EQ(get("users/player1/SaveData/keys/2"), "null");

  // Writing null removes the value: the next read of the folder has no SaveData left.
  EXPECT_EQ(put("users/player1/SaveData", "null"), kOk);
  EXPECT_EQ(get("users/player1"), R"({"a":{"b":{"c":{"at":1800000000123}}}})");
  // A PUT replaces the whole folder, so `a` is gone afterwards, whereas the PATCH below changes
  // only the path it names and keeps the score.
  EXPECT_EQ(put("users/player1", R"({"score":1})"), kOk);
  EXPECT_EQ(send({"PATCH", "/db/", R"({"/users/player1/name":"A"})", token}).status, kOk);
  EXPECT_EQ(get("users/player1"), R"({"name":"A","score":1})");
}

// The server makes room in its budget for what this tells before it asks for the answer, so it must
// never tell less than the answer holds.
TEST_F(CloudService, TellsTheSizeOfAnAnswerWithoutReadingIt) {
  ASSERT_EQ(put("users/player1/a", textOfSize(300'000)), kOk);
  ASSERT_EQ(put("users/player1/b", R"({"c":[1,2,3]})"), kOk);
  const struct {
    Request request;
    bool large;
  } cases[] = {
      {{"GET", "/db/users/player1", "", token}, true},
      {{"GET", "/db/users/player1/a", "", token}, true},
      {{"GET", "/db/users/player1/b", "", token}, false},
      {{"GET", "/db/users/player1/b/c", "", token}, false},
      {{"GET", "/db/users/player1/none", "", token}, false},
      {{"GET", "/db/Version"}, false},
      {{"GET", "/db/users/player1"}, false},  // Refused: no token.
      {{"PUT", "/db/users/player1/a", "1", token}, false},
  };
  for (const auto& [request, large] : cases) {
    // Asked before the request is sent, because the last case overwrites the large value that the
    // others measure.
    const uint64_t told = service.answerBytes(request, now);
    const Response answer = send(request);
    if (request.method == "GET" && answer.status == kOk) {
      EXPECT_GE(told, answer.body.size()) << request.path;
    }
    // Checks the other side too: a figure that was always high would satisfy the bound above but
    // fail for the small answers.
    EXPECT_EQ(told > 100'000, large) << request.method << " " << request.path;
  }
}

TEST_F(CloudService, RefusesBadRequestsWithAReasonAndChangesNothing) {
  const std::string other = member(auth("key", keyBody('b')), "token");
  ASSERT_EQ(put("users/player1/list", "[1]"), kOk);
  const std::string mine = "/db/users/player1/list";
  // Well-formed JSON, refused only for its depth of 100,000 arrays.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // Some cases differ from a permitted request by little. player10 begins with the caller's own
  // id, so ids must be compared whole. The PATCH names one path of the caller's and one of another
  // player's, and must fail for both. The path with ".." is a bad request before it is a question
  // of whose folder it leads to.
  const struct {
    int status;
    Request request;
  } cases[] = {
      {kUnauthorized, {"GET", mine}},
      {kUnauthorized, {"PUT", mine, "2", "guess"}},
      {kUnauthorized, {"PUT", "/db/stageScores", "[]"}},
      {kForbidden, {"GET", mine, "", other}},
      {kForbidden, {"PUT", mine, "2", other}},
      {kForbidden, {"GET", "/db/users/player10", "", token}},
      {kForbidden, {"GET", "/db/users", "", token}},
      {kForbidden, {"GET", "/db", "", token}},
      {kForbidden, {"PUT", "/db/-pushed/player2/x", "1", token}},
      {kForbidden, {"PUT", "/db/Version", "9", token}},
      {kForbidden, {"PUT", "/db/top5scores/a", "9", token}},
      {kForbidden, {"PATCH", "/db/users", R"({"player1/list":2,"player2/list":2})", token}},
      {kBadRequest, {"GET", "/db/users/player2/../player1", "", other}},
      {kBadRequest, {"PUT", mine + "/a/b/c/d/e/f", "2", token}},
      {kBadRequest, {"PUT", mine + std::string(64, 'x'), "2", token}},
      {kBadRequest, {"PUT", mine, "", token}},
      {kBadRequest, {"PUT", mine, "\"\xff\"", token}},
      {kBadRequest, {"PUT", mine, deep, token}},
      {kBadRequest, {"PUT", "/db/users/player1", R"({"a":1,"b/c":2})", token}},
      {kBadRequest, {"PATCH", mine, "[2]", token}},
      {kConflict, {"PUT", mine + "/0", "2", token}},
      {kPreconditionFailed, {"PUT", mine, "2", token, "\"stale\""}},
      {kTooLarge, {"PUT", mine, textOfSize(kMaxBodyBytes + 1), token}},
      {kTooLarge, {"PUT", "/db/stageScores", textOfSize(100'000), token}},
      {kMethodNotAllowed, {"DELETE", mine, "", token}},
      {kNotFound, {"GET", "/dbusers"}},
      {kBadRequest, {"POST", "/auth/key", R"({"key":"short"})"}},
      {kBadRequest, {"POST", "/auth/email", R"({"email":7,"password":""})"}},
      {kBadRequest, {"POST", "/auth/create", R"({"email":"nobody","password":"long enough"})"}},
      {kBadRequest, {"POST", "/auth/create", R"({"email":"a@b","password":"short"})"}},
  };
  for (const auto& [status, request] : cases) {
    SCOPED_TRACE(request.method + " " + request.path + " " + request.body.substr(0, 40));
    const Response response = send(request);
    EXPECT_EQ(response.status, status);
    EXPECT_NE(member(response, "error"), "");
    // Checked after each case, so a request that was refused but partly carried out is caught at
    // once, with its trace.
    EXPECT_EQ(get("users/player1"), R"({"list":[1]})");
    EXPECT_EQ(get("stageScores") + get("Version") + get("top5scores"), "nullnullnull");
  }
}

TEST_F(CloudService, SharedValuesAreReadWithoutSigningIn) {
  service.setMinimumVersion("1.25");
  // The version is given out as a JSON number, which 1.2.3 is not. The failed call leaves 1.25 in
  // place, as the read below shows.
  EXPECT_THROW(service.setMinimumVersion("1.2.3"), std::invalid_argument);
  EXPECT_EQ(put("stageScores", "[3]"), kOk);
  EXPECT_EQ(send({"GET", "/db/Version"}).body, "1.25");
  EXPECT_EQ(send({"GET", "/db/stageScores"}).body, "[3]");
}

TEST_F(CloudService, AllOfAnAccountsFoldersShareOneQuota) {
  // Two values of two fifths each fill four fifths of the quota and fit; a third would make six
  // fifths, in whichever folder it lies.
  const std::string large = textOfSize(kMaxAccountBytes * 2 / 5);
  EXPECT_EQ(put("users/player1/a", large), kOk);
  EXPECT_EQ(put("-pushed/player1/b", large), kOk);
  EXPECT_EQ(put("users/player1/c", large), kTooLarge);
  EXPECT_EQ(put("users/player1/a", large), kOk) << "replacing frees the old value's room";
}

TEST_F(CloudService, AKeyOrAPasswordLeadsBackToItsAccount) {
  EXPECT_EQ(member(auth("key", keyBody('a')), "id"), "player1");
  EXPECT_EQ(member(auth("create", kAnn), "id"), "player2");
  EXPECT_EQ(member(auth("anonymous", ""), "id"), "player3");
  // The address differs only in case, so it counts as taken, and the sign-in below shows that the
  // first password still holds.
  EXPECT_EQ(auth("create", R"({"email":"ANN@example.com","password":"take it over"})").status, kConflict);
  EXPECT_EQ(member(auth("email", kAnn), "id"), "player2");
}

TEST_F(CloudService, TokensExpireAreRenewedAndEndWithSignOut) {
  const Response session = auth("anonymous", "");
  const std::string renewal = R"({"refreshToken":")" + member(session, "refreshToken") + "\"}";
  const auto statusWith = [&](const std::string& bearer) {
    return send({"GET", "/db/users/player2", "", bearer}).status;
  };
  // A token's life excludes its last moment: at exactly kTokenLifeMs after it was issued it is
  // refused.
  now += kTokenLifeMs;
  EXPECT_EQ(statusWith(member(session, "token")), kUnauthorized);
  // Passes a later time to the service and leaves `now` alone, so the same refresh token is still
  // good for the renewal below.
  EXPECT_EQ(service.handle({"POST", "/auth/refresh", renewal}, now + kRefreshLifeMs).status, kUnauthorized);

  const std::string renewed = member(auth("refresh", renewal), "token");
  EXPECT_EQ(statusWith(renewed), kOk);
  send({"POST", "/auth/sign-out", "", renewed});
  EXPECT_EQ(statusWith(renewed), kUnauthorized);
  // Signing out with the renewed token ends the whole session, and the refresh token with it.
  EXPECT_EQ(auth("refresh", renewal).status, kUnauthorized);
}

TEST_F(CloudService, FailedSignInsMustWaitLongerAndLonger) {
  const std::string guess = R"({"email":"ann@example.com","password":"guess"})";
  auth("create", kAnn);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(auth("email", guess).status, kUnauthorized);
  // Even the right password is turned away during a wait. This attempt does not lengthen the wait
  // either, since the next one goes ahead after just 1 s.
  EXPECT_EQ(auth("email", kAnn).status, kTooManyRequests);
  now += 1000;
  EXPECT_EQ(auth("email", guess).status, kUnauthorized);
  // The sixth failure doubled the wait to 2 s, so 1 s is too early and another 1 s is enough.
  now += 1000;
  EXPECT_EQ(auth("email", kAnn).status, kTooManyRequests);
  now += 1000;
  EXPECT_EQ(auth("email", kAnn).status, kOk);
  // A second sign-in at the same moment passes because the success cleared the failures.
  EXPECT_EQ(auth("email", kAnn).status, kOk);
}

TEST_F(CloudService, APeerMakesAFewAccountsAtOnceAndThenOneInAWhile) {
  const auto anonymous = [&](const std::string& peer) { return send({"POST", "/auth/anonymous", "", "", "", peer}); };
  for (int i = 0; i < 20; ++i) ASSERT_EQ(anonymous("127.0.0.2").status, kOk);
  EXPECT_EQ(anonymous("127.0.0.2").retryAfterSeconds, 180);
  EXPECT_EQ(anonymous("").status, kOk) << "the game's own service has no peers";
  // 180 s earn exactly one account: the first request takes it and the second is refused again.
  now += 180'000;
  EXPECT_EQ(anonymous("127.0.0.2").status, kOk);
  EXPECT_EQ(anonymous("127.0.0.2").status, kTooManyRequests);
  now -= 24 * kTokenLifeMs;
  EXPECT_EQ(anonymous("127.0.0.2").retryAfterSeconds, 180) << "a clock set back does not lengthen the wait";
}

TEST_F(CloudService, NoSecretReachesTheDisk) {
  const Response session = auth("create", kAnn);
  std::ostringstream bytes;
  for (const auto& file : std::filesystem::directory_iterator(directory.path())) {
    bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
  }
  // Also proves that the files were really read; without it, the checks below would pass on empty
  // text.
  EXPECT_THAT(bytes.str(), HasSubstr("$argon2id$"));
  for (const std::string& secret : {std::string("correct horse"), std::string(64, 'a'), member(session, "token"),
                                    member(session, "refreshToken")}) {
    EXPECT_THAT(bytes.str(), Not(HasSubstr(secret)));
  }
}

TEST_F(CloudService, ConcurrentConditionalWritesLoseNothing) {
  ASSERT_EQ(put("stageScores", "0"), kOk);
  // Reads the value with its etag and writes the next one only if the etag still matches. When
  // another thread was faster, the write is refused, `added` stays as it is and the loop reads
  // again.
  const auto addTwenty = [&] {
    for (int added = 0; added < 20;) {
      const Response seen = send({"GET", "/db/stageScores"});
      const std::string next = std::to_string(std::stoi(seen.body) + 1);
      added += send({"PUT", "/db/stageScores", next, token, seen.etag}).status == kOk;
    }
  };
  std::vector<std::jthread> players;
  for (int i = 0; i < 8; ++i) players.emplace_back(addTwenty);
  // Destroying the jthreads joins them, so all 8 × 20 = 160 additions are done before the value is
  // read.
  players.clear();
  EXPECT_EQ(get("stageScores"), "160");
}

// A read runs beside a write that has not reached the disk, and sees what was committed before it.
TEST(CloudStore, ReadsGoBesideTheWritesAndChangeNothing) {
  TempDirectory directory;
  Store store(directory.path() / "cloud.db");
  store.transact([&] { store.query("INSERT INTO entries VALUES ('a', '', 1, '1')"); });
  const auto readA = [&] {
    std::string value;
    store.read([&] { value = store.query("SELECT json FROM entries WHERE path = 'a'").at(0)[0]; });
    return value;
  };
  std::string seenDuringTheWrite;
  store.transact([&] {
    store.query("UPDATE entries SET json = '2' WHERE path = 'a'");
    // The read runs on another thread and is joined inside the open transaction: if reads waited
    // for the writer, neither could go on and the test would hang.
    std::thread([&] { seenDuringTheWrite = readA(); }).join();
  });
  EXPECT_EQ(seenDuringTheWrite, "1");
  EXPECT_EQ(readA(), "2");
  // A write inside read() throws, and the read after it shows that the row was not deleted.
  EXPECT_THROW(store.read([&] { store.query("DELETE FROM entries"); }), std::runtime_error);
  EXPECT_EQ(readA(), "2");
}

}  // namespace
}  // namespace vigil::cloud
