/*
 * Serves one small write through the real gateway and service over a socket pair, and tries to
 * drop the connection at a chosen moment. A wrapper around the connection's progress calls makes
 * that attempt from inside the serving. What the client receives and what the database then holds
 * show which side won.
 */
#include "cloud/connection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "cloud/service.h"
#include "cloud/temp_directory.h"

namespace vigil::cloud {
namespace {

// The server gives a connection up at the moment that its thread tells of.
class GivenUpAt : public RequestProgress {
 public:
  GivenUpAt(Connection& stream, ConnectionState& state, bool atHeaders)
      : stream_(stream), state_(state), atHeaders_(atHeaders) {}

  void headersRead() override {
    // The connection hears of each step before the drop is tried, so that its state is already
    // that of the new phase.
    stream_.headersRead();
    if (atHeaders_) {
      EXPECT_TRUE(state_.drop(ConnectionState::Clock::now()));
    }
  }
  bool requestRead() override {
    const bool read = stream_.requestRead();
    if (!atHeaders_) {
      EXPECT_FALSE(state_.drop(ConnectionState::Clock::now())) << "it is being answered";
    }
    return read;
  }

 private:
  Connection& stream_;
  ConnectionState& state_;
  bool atHeaders_;
};

TEST(CloudConnection, ARequestGivenUpChangesNothingAndOneBeingAnsweredIsNotGivenUp) {
  const TempDirectory directory;
  Service service(directory.path());
  HttpGateway gateway(service);
  const Response session =
      service.handle({"POST", "/auth/key", R"({"key":")" + std::string(64, 'a') + "\"}"}, systemTimeMs());
  // The 9 characters skipped are the quoted name, the colon and the opening quote; the token is
  // the 64 after them.
  const std::string token = session.body.substr(session.body.find(R"("token":")") + 9, 64);
  const auto stored = [&] { return service.handle({"GET", "/db/users/player1/a", "", token}, systemTimeMs()).body; };

  const struct {
    bool atHeaders;
    std::string answer;
    std::string stored;
  } cases[] = {{true, "", "null"}, {false, "HTTP/1.1 200", "1"}};
  // Both cases write to the same database, so the one that must leave it null has to come first.
  for (const auto& [atHeaders, answer, value] : cases) {
    SCOPED_TRACE(atHeaders ? "given up as its body arrives" : "chosen once it is read");
    int sockets[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, sockets), 0);
    const std::string request =
        "PUT /db/users/player1/a HTTP/1.1\r\nAuthorization: Bearer " + token + "\r\nContent-Length: 1\r\n\r\n1";
    ::send(sockets[1], request.data(), request.size(), MSG_NOSIGNAL);
    ::shutdown(sockets[1], SHUT_WR);

    ConnectionState state;
    state.socket = sockets[0];
    state.opened = ConnectionState::Clock::now();
    {
      // The wrapper refers to the stream, so it is declared after it and destroyed before it.
      Connection stream(state, nullptr);
      GivenUpAt server(stream, state, atHeaders);
      gateway.serve(stream, server);
      stream.finish();
    }
    std::string received(4096, '\0');
    // With nothing to read, recv returns -1 on this non-blocking socket; the max makes that an
    // empty string instead of a huge size.
    received.resize(std::max<ssize_t>(0, ::recv(sockets[1], received.data(), received.size(), 0)));
    EXPECT_EQ(received.substr(0, answer.size()), answer);
    EXPECT_EQ(stored(), value);
    ::close(sockets[0]);
    ::close(sockets[1]);
  }
}

}  // namespace
}  // namespace vigil::cloud
