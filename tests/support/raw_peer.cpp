/*
 * Opens a bare TCP socket to a server on this machine, so that a test decides which bytes go out
 * and when sending stops. The constructor binds, connects and sends. After that, answer() and
 * ended() take bytes off the socket, while the two timed waits only poll it and leave the data
 * there.
 */
#include "support/raw_peer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

namespace vigil {
namespace {

sockaddr_in loopback(int host, int port) {
  // The sum is made in host byte order and converted afterwards: host 2 gives 127.0.0.2.
  return {AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK + static_cast<uint32_t>(host) - 1)}};
}

}  // namespace

RawPeer::RawPeer(int port, const std::string& bytes, int host, Reading reading)
    : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
  if (reading == Reading::kNever) {
    // Set before connecting, because the window offered to the server depends on it. The kernel
    // raises 1 to its own minimum.
    const int small = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  }
  const sockaddr_in self = loopback(host, 0);
  const sockaddr_in server = loopback(1, port);
  ::bind(socket_, reinterpret_cast<const sockaddr*>(&self), sizeof self);
  EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
  send(bytes);
}

void RawPeer::send(const std::string& bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

RawPeer::~RawPeer() { ::close(socket_); }

// Ends this peer's sending for good, then reads until the server closes or an error occurs.
std::string RawPeer::answer() {
  ::shutdown(socket_, SHUT_WR);
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = ::recv(socket_, buffer, sizeof buffer, 0)) > 0;) text.append(buffer, count);
  return text;
}

bool RawPeer::ended() {
  char buffer[4096];
  ssize_t count = 0;
  while ((count = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) continue;
  // Zero is an orderly close. EAGAIN means the connection is open with nothing waiting; other
  // errors count as ended.
  return count == 0 || errno != EAGAIN;
}

bool RawPeer::answerBegunWithin(std::chrono::seconds wait) const {
  pollfd watched{socket_, POLLIN, 0};
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
  return ::poll(&watched, 1, static_cast<int>(milliseconds)) == 1 && (watched.revents & POLLIN);
}

bool RawPeer::resetWithin(std::chrono::seconds wait) const {
  // No events are requested: poll reports errors and hang-ups regardless, and arriving data does
  // not wake it.
  pollfd watched{socket_, 0, 0};
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
  return ::poll(&watched, 1, static_cast<int>(milliseconds)) == 1 && (watched.revents & (POLLERR | POLLHUP));
}

}  // namespace vigil
