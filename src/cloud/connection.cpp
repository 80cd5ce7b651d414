#include "cloud/connection.h"

#include <poll.h>

#include "cloud/protocol.h"

namespace vigil::cloud {
namespace {

using Clock = std::chrono::steady_clock;

// A request arrives whole soon after its connection opens, so that one sent a byte at a time holds
// its place only briefly: its headers within a few seconds, and its body at a least rate.
constexpr std::chrono::seconds kHeaderTime(5);
constexpr size_t kLeastBodyRate = 8 * 1024;  // Bytes a second, once the first few seconds are over.
// For a request and its answer.
constexpr std::chrono::seconds kRequestTime(20);
// The game gives up on an answer after 5 s of silence, so one that has not moved for as long has nobody waiting.
constexpr std::chrono::seconds kStallTime(5);
constexpr std::chrono::seconds kFinishTime(1);
constexpr size_t kMaxRequestBytes = kMaxBodyBytes + 64 * 1024;

// The time that `bytes` of a body earn at the least rate.
Clock::duration bodyTime(size_t bytes) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) * bytes / kLeastBodyRate;
}

}  // namespace

Connection::Connection(ConnectionState& state, SSL_CTX* tls) : state_(state), deadline_(state.opened + kHeaderTime) {
  if (!tls) return;
  tls_.reset(SSL_new(tls));
  if (!tls_ || SSL_set_fd(tls_.get(), state.socket) != 1) throw std::runtime_error("cannot start TLS");
  SSL_set_accept_state(tls_.get());  // The first read carries out the handshake.
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
  ip = state_.peer;
  port = 0;
}

void Connection::headersRead() {
  readingBody_ = true;
  deadline_ = std::min(state_.opened + kRequestTime, Clock::now() + kHeaderTime);
}

bool Connection::requestRead() {
  readingBody_ = false;
  deadline_ = state_.opened + kRequestTime;
  return state_.move(ConnectionState::kReceiving, ConnectionState::kAnswering);
}

bool Connection::waitToRetry(ssize_t result, short event, Clock::time_point limit) {
  if (tls_) {
    const int need = SSL_get_error(tls_.get(), static_cast<int>(result));
    if (need != SSL_ERROR_WANT_READ && need != SSL_ERROR_WANT_WRITE) return false;
    event = need == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
  } else if (result == 0 || (errno != EAGAIN && errno != EINTR)) {
    return false;
  }
  const Clock::time_point now = Clock::now();
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(limit - now).count();
  if (left <= 0) return false;
  // While it answers, the server may give it up for waiting on its peer, but only while it waits.
  const bool answering = state_.phase == ConnectionState::kAnswering;
  if (answering) {
    state_.waitingSince = now;
    if (!state_.move(ConnectionState::kAnswering, ConnectionState::kWaitingOnPeer)) return false;
  }
  pollfd watched{state_.socket, event, 0};
  const bool ready = ::poll(&watched, 1, static_cast<int>(left)) > 0;
  return (!answering || state_.move(ConnectionState::kWaitingOnPeer, ConnectionState::kAnswering)) && ready;
}

ssize_t Connection::receive() {
  for (;;) {
    const ssize_t count = tls_ ? SSL_read(tls_.get(), buffer_.data(), static_cast<int>(buffer_.size()))
                               : ::recv(state_.socket, buffer_.data(), buffer_.size(), 0);
    if (count > 0) return count;
    if (!waitToRetry(count, POLLIN, deadline_)) return -1;
  }
}

ssize_t Connection::read(char* bytes, size_t count) {
  if (unread_.empty()) {
    const ssize_t received = receivedBytes_ < kMaxRequestBytes ? receive() : -1;
    if (received < 0) return -1;
    unread_ = {buffer_.data(), static_cast<size_t>(received)};
    receivedBytes_ += unread_.size();
    if (readingBody_) deadline_ = std::min(state_.opened + kRequestTime, deadline_ + bodyTime(unread_.size()));
  }
  const size_t copied = unread_.copy(bytes, count);
  unread_.remove_prefix(copied);
  return static_cast<ssize_t>(copied);
}

ssize_t Connection::write(const char* bytes, size_t count) {
  for (size_t done = 0; done < count;) {
    const ssize_t sent = tls_ ? SSL_write(tls_.get(), bytes + done, static_cast<int>(count - done))
                              : ::send(state_.socket, bytes + done, count - done, MSG_NOSIGNAL);
    if (sent > 0) {
      done += static_cast<size_t>(sent);
    } else if (!waitToRetry(sent, POLLOUT, std::min(deadline_, Clock::now() + kStallTime))) {
      abandoned_ = true;
      return -1;
    }
  }
  return static_cast<ssize_t>(count);
}

void Connection::finish() {
  if (abandoned_) return reset();
  if (!state_.move(ConnectionState::kAnswering, ConnectionState::kAnswered)) {
    state_.move(ConnectionState::kReceiving, ConnectionState::kAnswered);  // A refusal of what it sent.
  }
  if (tls_) SSL_shutdown(tls_.get());
  tls_.reset();
  ::shutdown(state_.socket, SHUT_WR);
  deadline_ = Clock::now() + kFinishTime;
  while (receive() > 0 && Clock::now() < deadline_) continue;
}

void Connection::reset() {
  const linger now{1, 0};
  ::setsockopt(state_.socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
}

}  // namespace vigil::cloud
