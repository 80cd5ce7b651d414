/*
 * Drives a real server over sockets with raw bytes, so that malformed, slow and stalled clients
 * can be played exactly. The tests cover what is refused and why, when a connection is kept or
 * closed, who makes room at the cap, and whether a well-behaved player is still answered in a
 * crowd. Peers are told apart by the host number given to each raw connection. Several tests
 * depend on real time and sleep for seconds.
 */
#include "cloud/http_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <thread>

#include "cloud/service.h"
#include "cloud/temp_directory.h"
#include "support/raw_peer.h"

namespace vigil::cloud {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class CloudHttp : public testing::Test {
 protected:
  std::string ask(const std::string& bytes) { return RawPeer(server.port(), bytes).answer(); }

  TempDirectory directory;
  Service service{directory.path()};
  // Declared last, so it is destroyed first, while the service and directory that it uses still
  // exist. Tests below count on the cap of 8 to fill the table exactly.
  HttpServer server{service, {.maxConnections = 8}};
};

TEST_F(CloudHttp, MalformedRequestsGetAReason) {
  const std::string post = "POST /auth/anonymous HTTP/1.1\r\n";
  // 0x90000 is 589'824, the length that both 413 cases declare: one in decimal as its content
  // length, the other in hex as its chunk size.
  const std::string tooLarge(0x90000, ' ');
  const std::pair<std::string, std::string> cases[] = {
      {"400", "\x16\x03\x01 hello\r\n\r\n"},
      {"400", post + "Content-Length: 100\r\n\r\n{}"},
      {"400", post + "Endless: " + std::string(1'000'000, 'x')},
      {"400", "GET /db/Version%00/%2e%2e HTTP/1.1\r\n\r\n"},
      {"405", "DELETE /db/Version HTTP/1.1\r\nContent-Length: 9\r\n\r\n"},
      {"413", post + "Content-Length: 589824\r\n\r\n" + tooLarge},
      {"413", post + "Transfer-Encoding: chunked\r\n\r\n90000\r\n" + tooLarge + "\r\n0\r\n\r\n"},
      {"415", post + "Content-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}"},
      {"415", post + "Content-Type: multipart/form-data; boundary=x\r\nContent-Length: 2\r\n\r\n{}"},
  };
  for (const auto& [status, request] : cases) {
    EXPECT_THAT(ask(request), AllOf(StartsWith("HTTP/1.1 " + status), HasSubstr(R"({"error":")")))
        << request.substr(0, 80);
  }
  // Answers are always whole.
  for (const char* range : {"bytes=9999-", "bytes=9999-,5-1"}) {
    // Nothing is stored under Version, so the whole body is the four characters of null, and a
    // range starting at 9999 lies past its end.
    EXPECT_THAT(ask("GET /db/Version HTTP/1.1\r\nRange: " + std::string(range) + "\r\n\r\n"), EndsWith("\r\nnull"));
  }
}

// Requests one after another on one connection, until one asks to close it or leaves its next unclear.
TEST_F(CloudHttp, AConnectionCarriesRequestsUntilOneEndsIt) {
  const std::string get = "GET /db/Version HTTP/1.1\r\n\r\n";
  const struct {
    std::string first;
    int answers;
  } cases[] = {
      {get, 3},
      {"POST /auth/anonymous HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", 3},
      {"GET /db/Version HTTP/1.1\r\nConnection: close\r\n\r\n", 1},
      {"GET /db/Version HTTP/1.0\r\n\r\n", 1},
      {"DELETE /db/Version HTTP/1.1\r\nContent-Length: 3\r\n\r\nGET", 1},
      {"POST /auth/anonymous HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}", 1},
  };
  for (const auto& [first, answers] : cases) {
    // The three requests are sent without waiting for answers, so those after a closing one are
    // already on their way and must go unanswered. In the DELETE case the body is itself the word
    // GET, which must not be taken for the start of a request.
    const std::string answered = ask(first + get + get);
    int count = 0;
    for (size_t at = answered.find("HTTP/1.1 "); at != answered.npos; at = answered.find("HTTP/1.1 ", at + 1)) ++count;
    EXPECT_EQ(count, answers) << first;
    // The close header has to appear exactly when the connection ends early; a client that was not
    // told would go on sending.
    EXPECT_EQ(answered.find("Connection: close") != answered.npos, answers == 1) << first;
  }
}

TEST_F(CloudHttp, AtTheCapATieTurnsTheNewcomerAwayAndOneThatHoldsMoreLosesItsOldest) {
  // Each from a peer of its own, and each has begun its headers.
  std::list<RawPeer> begun;
  // Hosts 3 to 10 take all eight places, one each, and stop in the middle of a header.
  for (int host = 3; host < 3 + 8; ++host) begun.emplace_back(server.port(), "GET /db/Version HTTP/1.1\r\nX: ", host);
  EXPECT_THAT(ask("GET /db/Version HTTP/1.1\r\n\r\n"),
              AllOf(StartsWith("HTTP/1.1 503"), HasSubstr("\r\nRetry-After: 1\r\n"), HasSubstr(R"({"error":")")))
      << "one against one each";
  // Host 3 already holds one place, so this request costs it the connection that it began above.
  EXPECT_THAT(RawPeer(server.port(), "GET /db/Version HTTP/1.1\r\n\r\n", 3).answer(), StartsWith("HTTP/1.1 200"))
      << "two against one: its own oldest made room";

  const auto finish = [](RawPeer& peer) {
    // Supplies the value of the header left open and the blank line that ends the headers.
    peer.send("x\r\n\r\n");
    return peer.answer();
  };
  // The first is host 3's, dropped to make room, so it gets no answer; the seven others complete
  // as usual.
  EXPECT_EQ(finish(begun.front()), "");
  for (auto peer = std::next(begun.begin()); peer != begun.end(); ++peer) {
    EXPECT_THAT(finish(*peer), StartsWith("HTTP/1.1 200"));
  }
}

TEST_F(CloudHttp, ARequestThatTricklesInIsCutOff) {
  RawPeer headers(server.port(), "GET /db/Version HTTP/1.1\r\n", 3);
  RawPeer body(server.port(), "PUT /db/Version HTTP/1.1\r\nContent-Length: 100000\r\n\r\n", 4);
  // A byte at a time for far longer than the few seconds that a request may take to arrive, and
  // still less than the time that it has for its answer.
  for (int round = 0; round < 200 && !(headers.ended() && body.ended()); ++round) {
    // One of the two may have been cut off already while the loop goes on for the other, so
    // sending to an ended peer has to be harmless. In 200 rounds the body gets at most 200 of its
    // 100'000 bytes and cannot complete.
    headers.send("x");
    body.send("1");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(headers.ended());
  EXPECT_TRUE(body.ended());
}

// The token of a session of player1.
std::string signInAsPlayer1(Service& service) {
  const Response session =
      service.handle({"POST", "/auth/key", R"({"key":")" + std::string(64, 'a') + "\"}"}, systemTimeMs());
  // Skips the 9 characters of the quoted name, colon and opening quote, and takes the 64 of the
  // token.
  return session.body.substr(session.body.find(R"("token":")") + 9, 64);
}

// Stores a folder of 880 KB for player1; the request that reads it.
std::string storeLargeFolder(Service& service) {
  const std::string token = signInAsPlayer1(service);
  // The two end characters become quotes, which leaves a JSON string of 440'000 characters; two
  // such members make the 880 KB.
  std::string value(440'002, 'x');
  value.front() = value.back() = '"';
  for (const char* member : {"/db/users/player1/a", "/db/users/player1/b"}) {
    // Goes straight to the service, so that storing takes up no connection of the server under
    // test.
    service.handle({"PUT", member, value, token}, systemTimeMs());
  }
  return "GET /db/users/player1 HTTP/1.1\r\nAuthorization: Bearer " + token + "\r\n\r\n";
}

// At the cap, a connection whose request has arrived is answered, even one that does not read.
TEST_F(CloudHttp, AtTheCapNoneWhoseRequestHasArrivedGoes) {
  const std::string request = storeLargeFolder(service);
  const std::string body = R"({"email":"ann@example.com","password":"correct horse"})";
  // The password takes a while to hash.
  const std::string create = "POST /auth/create HTTP/1.1\r\nContent-Length: " + std::to_string(body.size());
  // This one and the seven stalled readers below fill the cap of 8.
  RawPeer player(server.port(), create + "\r\n\r\n" + body, 3);
  std::list<RawPeer> stalled;
  for (int i = 0; i < 7; ++i) stalled.emplace_back(server.port(), request, RawPeer::kStalled);
  // Waiting for each answer to begin proves that the request has arrived. Without it the newcomer
  // could find one still arriving and take its place.
  for (const RawPeer& reader : stalled) ASSERT_TRUE(reader.answerBegunWithin(std::chrono::seconds(10)));
  EXPECT_THAT(RawPeer(server.port(), "GET /db/Version HTTP/1.1\r\n\r\n", 2, RawPeer::Reading::kReads).answer(),
              AllOf(StartsWith("HTTP/1.1 503"), HasSubstr("\r\nRetry-After: 1\r\n")));
  EXPECT_THAT(player.answer(), StartsWith("HTTP/1.1 200"));
}

// Connections from a few peers that send a byte of their headers every 300 ms, and open again when
// they are dropped, for as long as they live.
class Tricklers {
 public:
  Tricklers(int port, int count, int peers) {
    // Connections are dealt out in turn: 64 over two peers gives hosts 3 and 4 thirty-two each.
    for (int i = 0; i < count; ++i) open_.push_back(std::make_unique<RawPeer>(port, kBegun, 3 + i % peers));
    // The thread starts once the list is filled, and from then on it alone touches the list.
    thread_ = std::jthread([this, port, peers](const std::stop_token& stop) {
      for (int round = 0; round < 200 && !stop.stop_requested(); ++round) {
        for (size_t i = 0; i < open_.size(); ++i) {
          if (open_[i]->ended()) {
            open_[i] = std::make_unique<RawPeer>(port, kBegun, 3 + static_cast<int>(i) % peers);
            ++reopened;
          }
          open_[i]->send("x");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
      }
    });
  }

  // Atomic because the thread counts while the test reads.
  std::atomic<int> reopened = 0;

 private:
  static constexpr const char* kBegun = "GET /db/Version HTTP/1.1\r\nX: ";
  std::vector<std::unique_ptr<RawPeer>> open_;
  // Has to stay the last member: it is destroyed first, and its destructor asks the thread to stop
  // and joins it while the list and the counter still exist.
  std::jthread thread_;
};

TEST_F(CloudHttp, ASlowLinkIsServedBesideAnyNumberOfTricklers) {
  const std::string token = signInAsPlayer1(service);
  // Half as many places as there are tricklers, so the table stays under pressure.
  const HttpServer full(service, {.maxConnections = 32});
  const Tricklers tricklers(full.port(), 64, 2);

  // A save of 15 KB at 2 KB/s, whose request begins a second after its connection opens.
  const std::string save = '"' + std::string(15'000, 's') + '"';
  // Host 5 holds this one connection against the many of hosts 3 and 4, which is why it is not the
  // one to make room, even while it has sent nothing.
  RawPeer player(full.port(), "", 5);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  player.send("PUT /db/users/player1/SaveData HTTP/1.1\r\nAuthorization: Bearer " + token +
              "\r\nContent-Length: " + std::to_string(save.size()) + "\r\n\r\n");
  // 500 bytes every 250 ms is 2 KB/s; with its quotes the save is 15'002 bytes, so it takes 31
  // pieces and nearly 8 seconds.
  for (size_t sent = 0; sent < save.size(); sent += 500) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    player.send(save.substr(sent, 500));
  }
  EXPECT_THAT(player.answer(), StartsWith("HTTP/1.1 200"));
  // Shows that places really were contested; otherwise the player's success would prove little.
  EXPECT_GT(tricklers.reopened, 0) << "the tricklers were dropped all the while";
  EXPECT_EQ(service.handle({"GET", "/db/users/player1/SaveData", "", token}, systemTimeMs()).body, save);
}

TEST_F(CloudHttp, PlayersBehindOneAddressAreAllAnsweredWhileThereIsRoom) {
  const HttpServer roomy(service, {});
  std::list<RawPeer> players;
  // All 300 are open from one host before the first asks anything, so they are held at the same
  // time.
  for (int i = 0; i < 300; ++i) players.emplace_back(roomy.port(), "", 3);
  for (RawPeer& player : players) player.send("GET /db/Version HTTP/1.1\r\n\r\n");
  int answered = 0;
  for (RawPeer& player : players) answered += player.answer().starts_with("HTTP/1.1 200");
  EXPECT_EQ(answered, 300);
}

// Four guesses at once from each of many peers, more than may wait to be hashed.
TEST_F(CloudHttp, AFloodOfSignInsFromManyPeersLeavesATurnForAnother) {
  const std::string ann = R"({"email":"ann@example.com","password":"correct horse"})";
  ASSERT_EQ(service.handle({"POST", "/auth/create", ann}, systemTimeMs()).status, kOk);
  const HttpServer roomy(service, {});
  const auto signIn = [](const std::string& body) {
    return "POST /auth/email HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  };
  std::list<RawPeer> guesses;
  // 100 peers with 4 guesses each make 400 sign-ins, from hosts 10 to 109, clear of the honest
  // player's host 5.
  for (int peer = 0; peer < 100; ++peer) {
    for (int i = 0; i < 4; ++i) {
      const std::string guess = R"({"email":"bob)" + std::to_string(i) + R"(@example.com","password":"a guess"})";
      guesses.emplace_back(roomy.port(), signIn(guess), 10 + peer);
    }
  }
  // Sent after all the guesses, so it is answered only if turns go by peer and not by arrival.
  RawPeer honest(roomy.port(), signIn(ann), 5);
  EXPECT_THAT(honest.answer(), StartsWith("HTTP/1.1 200"));
  int refused = 0;
  for (RawPeer& guess : guesses) {
    const std::string answer = guess.answer();
    // Guesses that did get a turn are not looked at further; how many do depends on the speed of
    // hashing.
    if (!answer.starts_with("HTTP/1.1 429")) continue;
    ++refused;
    EXPECT_THAT(answer, AllOf(HasSubstr("\r\nRetry-After: 1\r\n"), HasSubstr(R"({"error":")")));
  }
  // Confirms that more came than could wait, the condition that the honest sign-in had to get
  // through.
  EXPECT_GT(refused, 0);
}

TEST_F(CloudHttp, ATakenPortOrAMissingCertificateStopsTheStart) {
  // The fixture's server is listening on this port already, and the failure must come from the
  // constructor itself, not later from a server that never answers.
  EXPECT_THROW(HttpServer(service, {.port = server.port()}), std::runtime_error);
  EXPECT_THROW(HttpServer(service, {.certificateFile = "none", .keyFile = "none"}), std::runtime_error);
}

}  // namespace
}  // namespace vigil::cloud
