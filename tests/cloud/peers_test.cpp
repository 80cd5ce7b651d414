// A real vigil-cloud on loopback, where other loopback addresses stand for other peers.
#include <httplib.h>
#include <sys/resource.h>

#include <list>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/cloud_process.h"
#include "support/raw_peer.h"

namespace vigil {
namespace {

// The same digit makes the same key, and so leads to the same account on one server: signing in
// twice with 'a' makes one account, while 'a' and 'b' make two.
std::string keyBody(char digit) { return R"({"key":")" + std::string(64, digit) + "\"}"; }

// dump() escapes what JSON needs escaped and throws on text that is not valid UTF-8, so a password
// given here must consist of whole characters.
std::string login(const std::string& email, const std::string& password) {
  return nlohmann::json{{"email", email}, {"password", password}}.dump();
}

// Repeats a whole text, where the constructor of std::string can only repeat a single char: "가"
// takes three bytes in UTF-8, so 158 of them make 474 bytes.
std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// A JSON text of about `bytes` bytes, different for each `digit`.
std::string valueOfSize(size_t bytes, char digit = 'x') { return '"' + std::string(bytes - 2, digit) + '"'; }

// A client that connects from 127.0.0.<host>.
class Peer {
 public:
  Peer(const CloudProcess& server, int host) : client_(server.url()) {
    client_.set_interface("127.0.0." + std::to_string(host));
  }

  // The result is empty, and must not be dereferenced, when no answer came at all.
  httplib::Result post(const std::string& path, const std::string& body = "{}") {
    return client_.Post(path, body, "application/json");
  }

  // Signs in and keeps the token for what follows; the status of the sign-in.
  int signIn(const std::string& operation, const std::string& body) {
    const httplib::Result answer = post("/auth/" + operation, body);
    // 0 stands for no answer, so that a lost connection fails a test's comparison instead of
    // crashing it. After a failure the token and folder of an earlier sign-in stay in use.
    if (!answer || answer->status != 200) return answer ? answer->status : 0;
    const auto session = nlohmann::json::parse(answer->body);
    token_ = session.at("token");
    client_.set_bearer_token_auth(token_);
    // The slash at the end lets members be appended as they are, and makes the empty member name
    // the whole folder, as in get("").
    folder_ = "/db/users/" + session.at("id").get<std::string>() + "/";
    return answer->status;
  }

  // Needs a signIn() that succeeded, since the folder is empty before it. The value is sent as it
  // stands, so it must already be JSON text.
  int put(const std::string& member, const std::string& value) {
    const httplib::Result answer = client_.Put(folder_ + member, value, "application/json");
    return answer ? answer->status : 0;
  }

  // Each kind of failure gives an empty string, which can't be mistaken for a value, because JSON
  // text is never empty.
  std::string get(const std::string& member) {
    const httplib::Result answer = client_.Get(folder_ + member);
    return answer && answer->status == 200 ? answer->body : "";
  }

  // The bytes of the request that get() sends.
  std::string getRequest(const std::string& member) const {
    return "GET " + folder_ + member + " HTTP/1.1\r\nAuthorization: Bearer " + token_ + "\r\n\r\n";
  }

 private:
  httplib::Client client_;
  std::string token_;
  std::string folder_;
};

// Sends `body` to `path` until the answer is not `status`, at most `limit` times; the last answer.
httplib::Result sendWhile(Peer& peer, int status, const std::string& path, const std::function<std::string(int)>& body,
                          int limit) {
  // The body is made anew from i, so each attempt can name another address or password. With a
  // limit of 100, i runs from 0 to 99, and the last answer is returned even if it still has
  // `status`; the caller's own check then fails.
  for (int i = 0;; ++i) {
    httplib::Result answer = peer.post(path, body(i));
    if (!answer || answer->status != status || i + 1 >= limit) return answer;
  }
}

// The test holds a connection of its own for each reader.
void raiseOpenFilesLimit() {
  // A process may raise its soft limit as far as the hard one without privileges. Child processes
  // inherit the limit, so this has to come before the server starts if it is to apply there too.
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);
}

// A missing Retry-After header reads as an empty string, which atoi turns into 0, so it fails here
// as well. The ASSERT leaves this helper only; the calling test goes on.
void expectRetryHint(const httplib::Result& answer, int status) {
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, status);
  EXPECT_GT(std::atoi(answer->get_header_value("Retry-After").c_str()), 0);
  EXPECT_NE(nlohmann::json::parse(answer->body).value("error", ""), "");
}

TEST(CloudPeers, EachPeerMakesOnlySoManyAccounts) {
  CloudProcess server;
  Peer flood(server, 2);
  Peer other(server, 3);
  ASSERT_EQ(flood.signIn("key", keyBody('a')), 200);

  const auto anonymous = [](int) { return "{}"; };
  // 100 attempts are far more than the 20 accounts that a peer may make at once, as
  // service_test.cpp shows, so the loop ends on a refusal and not on its limit.
  expectRetryHint(sendWhile(flood, 200, "/auth/anonymous", anonymous, 100), 429);
  // Refused to the flooding peer and accepted from the other one below, which shows that the
  // refusal depends on the peer and not on the key.
  const std::string newKey = keyBody('b');
  const auto newAddress = [](int i) { return login("flood" + std::to_string(i) + "@example.com", "long enough"); };
  expectRetryHint(flood.post("/auth/key", newKey), 429);
  expectRetryHint(flood.post("/auth/create", newAddress(0)), 429);

  EXPECT_EQ(flood.signIn("key", keyBody('a')), 200) << "a known key makes no account";
  EXPECT_EQ(other.signIn("anonymous", "{}"), 200);
  EXPECT_EQ(other.signIn("key", newKey), 200);
  EXPECT_EQ(other.signIn("create", newAddress(1)), 200);
}

TEST(CloudPeers, AStoreAtItsCapRefusesGrowthButLetsPlayersReplaceTheirSaves) {
  CloudProcess server({"--max-store-bytes", "1000kB"});
  Peer player(server, 2);
  Peer filler(server, 3);
  ASSERT_EQ(player.signIn("key", keyBody('a')), 200);
  ASSERT_EQ(player.put("SaveData", valueOfSize(300'000)), 200);
  ASSERT_EQ(filler.signIn("key", keyBody('b')), 200);
  int status = 200;
  // Four parts would bring the store to at least 1,300,000 bytes with the player's save, which is
  // over the cap, so one of them must be refused; the loop stops there.
  for (int i = 0; i < 4 && status == 200; ++i) status = filler.put("part" + std::to_string(i), valueOfSize(250'000));
  EXPECT_EQ(status, 507);

  // A single byte more than the saved value already counts as growth, and so does a new member,
  // however small.
  EXPECT_EQ(player.put("SaveData", valueOfSize(300'001)), 507);
  EXPECT_EQ(player.put("timeStamp", "1"), 507);
  const httplib::Result newcomer = Peer(server, 4).post("/auth/anonymous");
  ASSERT_TRUE(newcomer);
  EXPECT_EQ(newcomer->status, 507);
  EXPECT_NE(nlohmann::json::parse(newcomer->body).value("error", ""), "");
  EXPECT_EQ(Peer(server, 4).signIn("key", keyBody('a')), 200) << "an account that exists still signs in";

  // Each replacement is filled with another character, so the read at the end can tell which of
  // them was stored.
  EXPECT_EQ(player.put("SaveData", valueOfSize(300'000, 'y')), 200) << "the same size";
  EXPECT_EQ(player.put("SaveData", valueOfSize(200'000, 'z')), 200) << "smaller";
  EXPECT_EQ(player.get("SaveData"), valueOfSize(200'000, 'z'));
}

TEST(CloudPeers, GuessesFromOnePeerDoNotLockTheOwnerOut) {
  CloudProcess server;
  Peer owner(server, 3);
  ASSERT_EQ(owner.signIn("create", login("ann@example.com", "correct horse")), 200);

  Peer guesser(server, 2);
  const auto guess = [](int i) { return login("ann@example.com", "guess " + std::to_string(i)); };
  // The password differs each time but the address does not, so it is the wait at this one address
  // that ends the loop.
  expectRetryHint(sendWhile(guesser, 401, "/auth/email", guess, 20), 429);
  // Signs in while the guesser is held at the same address; the capitals show that an address is
  // matched whatever its case.
  EXPECT_EQ(owner.signIn("email", login("ANN@example.com", "correct horse")), 200);
  EXPECT_EQ(guesser.post("/auth/email", guess(0))->status, 429) << "the guesser still waits";
}

TEST(CloudPeers, APeerThatGuessesAcrossManyAddressesIsSlowed) {
  CloudProcess server;
  Peer guesser(server, 2);
  // No address is tried twice in the loop, so no wait at a single address can build up, and only
  // the count for the whole peer can end it.
  const auto guess = [](int i) { return login("player" + std::to_string(i) + "@example.com", "a guess"); };
  expectRetryHint(sendWhile(guesser, 401, "/auth/email", guess, 100), 429);
  // The loop stops at 99 at the latest, so address 1000 is new to the server: the refusal is meant
  // for the peer.
  EXPECT_EQ(guesser.post("/auth/email", guess(1000))->status, 429);
  EXPECT_EQ(Peer(server, 3).post("/auth/email", guess(1000))->status, 401) << "another peer is not slowed";
}

TEST(CloudPeers, AnAnswerThatIsNotReadIsAbandoned) {
  CloudProcess server;
  Peer player(server, 3);
  ASSERT_EQ(player.signIn("key", keyBody('a')), 200);
  // Two values, because the request below asks for the whole folder and so for an answer of some
  // 880 KB.
  for (const char* member : {"a", "b"}) ASSERT_EQ(player.put(member, valueOfSize(440'000)), 200);
  const RawPeer reader(server.port(), player.getRequest(""), RawPeer::kStalled);
  EXPECT_TRUE(reader.resetWithin(std::chrono::seconds(30)));
  EXPECT_EQ(player.get("a"), valueOfSize(440'000));
}

// A thousand readers from as many addresses, each asking for 880 KB and reading none of it, twice, beside a
// player who downloads an account larger than theirs; the server holds little more than its budget.
TEST(CloudPeers, ReadersThatDoNotReadPinLittleMemoryAndLoseTheirAnswersFirst) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer holds on to freed memory, and makes each large answer slow";
#endif
  raiseOpenFilesLimit();
  // A thousand answers of 880,011 bytes come to about 26 times this budget.
  CloudProcess server({"--max-buffered-bytes", "32MiB"});
  Peer owner(server, 3);
  ASSERT_EQ(owner.signIn("key", keyBody('a')), 200);
  for (const char* member : {"a", "b"}) ASSERT_EQ(owner.put(member, valueOfSize(440'000)), 200);
  Peer player(server, 4);
  ASSERT_EQ(player.signIn("key", keyBody('b')), 200);
  for (const char* member : {"a", "b"}) ASSERT_EQ(player.put(member, valueOfSize(480'000)), 200);
  std::list<RawPeer> readers;
  for (int round = 0; round < 2; ++round) {
    // Destroys the readers of the round before, so that the second round starts with a thousand
    // new connections and not with two thousand.
    readers.clear();
    for (int i = 0; i < 1000; ++i) {
      readers.emplace_back(server.port(), owner.getRequest(""), 1000 + i, RawPeer::Reading::kNever);
    }
    // Two values of 480,000 bytes and the 11 characters around them, {"a": and ,"b": and }, make
    // 960,011, so the answer arrived whole.
    EXPECT_EQ(player.get("").size(), 960'011u);
  }
  // The budget, beside what the server holds without any answer: its code, the store's caches, and a
  // few kilobytes for each connection. The answers being made count against the budget too.
  EXPECT_LT(server.peakResidentBytes(), (size_t{32} + 48) << 20);
}

TEST(CloudPeers, AtTheCapThePeerThatHoldsTheMostLosesItsOwnOldestConnection) {
  CloudProcess server({"--max-connections", "16"});
  // The blank line that ends a request is left out, so the server has to keep the connection open
  // and wait for the rest.
  const std::string begun = "GET /db/Version HTTP/1.1\r\n";
  RawPeer other(server.port(), begun, 3);
  std::list<RawPeer> own;
  // 15 connections from host 4 and one from host 3 reach the cap of 16 exactly; each of the two
  // that follow has to push one out.
  for (int i = 0; i < 15; ++i) own.emplace_back(server.port(), begun, 4);
  // Sends the missing blank line and keeps the status line's first 12 characters; a connection
  // that was dropped gives an empty string.
  const auto finish = [](RawPeer& peer) {
    peer.send("\r\n");
    return peer.answer().substr(0, 12);
  };
  // Served at once, whoever asks.
  RawPeer fromElsewhere(server.port(), begun, 5);
  RawPeer fromItself(server.port(), begun, 4);
  EXPECT_EQ(finish(fromElsewhere), "HTTP/1.1 200");
  EXPECT_EQ(finish(fromItself), "HTTP/1.1 200");

  EXPECT_EQ(finish(own.front()), "") << "its oldest made room";
  EXPECT_EQ(finish(*std::next(own.begin())), "") << "and its next oldest";
  EXPECT_EQ(finish(own.back()), "HTTP/1.1 200");
  EXPECT_EQ(finish(other), "HTTP/1.1 200") << "another peer's older connection stays";
}

TEST(CloudPeers, APasswordsLengthIsCountedInCharacters) {
  CloudProcess server;
  // The limits hold for characters and not bytes: 256 of "가" are 768 bytes and pass, while 7 of
  // "é" are 14 bytes and are still too short.
  const struct {
    std::string password;
    int status;
  } cases[] = {
      {repeated("가", 158), 200}, {repeated("가", 256), 200},   {repeated("가", 257), 400},
      {repeated("é", 7), 400},    {std::string(257, 'a'), 400},
  };
  int host = 2;
  for (const auto& [password, status] : cases) {
    SCOPED_TRACE(std::to_string(password.size()) + " bytes");
    const std::string address = "player" + std::to_string(host) + "@example.com";
    // The host moves on only after the address above was built from it, so each case has a peer
    // and an e-mail address of its own.
    EXPECT_EQ(Peer(server, host++).signIn("create", login(address, password)), status);
  }
}

}  // namespace
}  // namespace vigil
