#include "cloud/http_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <list>

#include "cloud/service.h"
#include "cloud/temp_directory.h"

namespace vigil::cloud {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Sends whatever it is told to, as no HTTP client would.
class RawPeer {
 public:
  RawPeer(int port, const std::string& bytes) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
  ~RawPeer() { ::close(socket_); }

  std::string answer() {
    ::shutdown(socket_, SHUT_WR);
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = ::recv(socket_, buffer, sizeof buffer, 0)) > 0;) text.append(buffer, count);
    return text;
  }

 private:
  int socket_;
};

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

TEST_F(CloudHttp, ATakenPortOrAMissingCertificateStopsTheStart) {
  EXPECT_THROW(HttpServer(service, {.port = server.port()}), std::runtime_error);
  EXPECT_THROW(HttpServer(service, {.certificateFile = "none", .keyFile = "none"}), std::runtime_error);
}

}  // namespace
}  // namespace vigil::cloud
