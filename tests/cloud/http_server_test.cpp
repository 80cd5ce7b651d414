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
  HttpServer server{service, {.maxConnections = 8}};
};

TEST_F(CloudHttp, MalformedRequestsGetAReason) {
  const std::string post = "POST /auth/anonymous HTTP/1.1\r\n";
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
      {"416", "GET /db/Version HTTP/1.1\r\nRange: bytes=9999-,5-1\r\n\r\n"},
  };
  for (const auto& [status, request] : cases) {
    EXPECT_THAT(ask(request), AllOf(StartsWith("HTTP/1.1 " + status), HasSubstr(R"({"error":")")))
        << request.substr(0, 80);
  }
  EXPECT_THAT(ask("GET /db/Version HTTP/1.1\r\nRange: bytes=9999-\r\n\r\n"), EndsWith("\r\nnull"));
}

TEST_F(CloudHttp, AtTheCapTheOldestNotYetAnsweredGoesWhateverItSends) {
  // Each from a peer of its own, and each sends a byte of its headers now and then.
  std::list<RawPeer> tricklers;
  for (int host = 3; host < 3 + 8; ++host)
    tricklers.emplace_back(server.port(), "GET /db/Version HTTP/1.1\r\nX: ", host);
  std::atomic<bool> answered = false;
  std::atomic<bool> trickleEnded = false;
  std::thread trickle([&] {
    for (int round = 0; round < 40 && !answered; ++round) {
      for (RawPeer& trickler : tricklers) trickler.send("x");
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    trickleEnded = true;
  });
  EXPECT_THAT(ask("GET /db/Version HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 200"));
  EXPECT_FALSE(trickleEnded) << "it had to wait for the trickle to end";
  answered = true;
  trickle.join();

  const auto finish = [](RawPeer& trickler) {
    trickler.send("\r\n\r\n");
    return trickler.answer();
  };
  EXPECT_EQ(finish(tricklers.front()), "") << "the oldest made room";
  EXPECT_THAT(finish(tricklers.back()), StartsWith("HTTP/1.1 200"));
}

TEST_F(CloudHttp, ARequestThatTricklesInIsCutOff) {
  RawPeer headers(server.port(), "GET /db/Version HTTP/1.1\r\n", 3);
  RawPeer body(server.port(), "PUT /db/Version HTTP/1.1\r\nContent-Length: 100000\r\n\r\n", 4);
  // A byte at a time for far longer than the few seconds that a request may take to arrive, and
  // still less than the time that it has for its answer.
  for (int round = 0; round < 120 && !(headers.ended() && body.ended()); ++round) {
    headers.send("x");
    body.send("1");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(headers.ended());
  EXPECT_TRUE(body.ended());
}

// Stores a folder of 880 KB for player1; the request that reads it.
std::string storeLargeFolder(Service& service) {
  const Response session =
      service.handle({"POST", "/auth/key", R"({"key":")" + std::string(64, 'a') + "\"}"}, systemTimeMs());
  const std::string token = session.body.substr(session.body.find(R"("token":")") + 9, 64);
  for (const char* member : {"a", "b"}) {
    service.handle({"PUT", std::string("/db/users/player1/") + member, '"' + std::string(440'000, 'x') + '"', token},
                   systemTimeMs());
  }
  return "GET /db/users/player1 HTTP/1.1\r\nAuthorization: Bearer " + token + "\r\n\r\n";
}

TEST_F(CloudHttp, StalledReadersAreDroppedBeforeThoseBeingServed) {
  const std::string request = storeLargeFolder(service);
  const std::string body = R"({"email":"ann@example.com","password":"correct horse"})";
  // The password takes a while to hash, and the connection is the oldest all the while.
  const std::string create = "POST /auth/create HTTP/1.1\r\nContent-Length: " + std::to_string(body.size());
  RawPeer player(server.port(), create + "\r\n\r\n" + body, 3);
  std::list<RawPeer> stalled;
  for (int i = 0; i < 10; ++i) stalled.emplace_back(server.port(), request, RawPeer::kStalled);
  EXPECT_THAT(player.answer(), StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(RawPeer(server.port(), "GET /db/Version HTTP/1.1\r\n\r\n", 3).answer(), StartsWith("HTTP/1.1 200"));
}

TEST_F(CloudHttp, ATakenPortOrAMissingCertificateStopsTheStart) {
  EXPECT_THROW(HttpServer(service, {.port = server.port()}), std::runtime_error);
  EXPECT_THROW(HttpServer(service, {.certificateFile = "none", .keyFile = "none"}), std::runtime_error);
}

}  // namespace
}  // namespace vigil::cloud
