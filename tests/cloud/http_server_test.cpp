#include "cloud/http_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>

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

TEST_F(CloudHttp, IdleAndSlowPeersDoNotKeepOthersOut) {
  std::list<RawPeer> idlers;
  for (int i = 0; i < 40; ++i) idlers.emplace_back(server.port(), i % 2 ? "" : "GET /db/Ver");
  EXPECT_THAT(ask("GET /db/Version HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 200"));
  EXPECT_EQ(idlers.front().answer(), "") << "the oldest was dropped to make room";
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
