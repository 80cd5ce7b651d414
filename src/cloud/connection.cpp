#include "cloud/connection.h"

#include <poll.h>

#include "cloud/protocol.h"

namespace vigil::cloud {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kRequestTime(20);
constexpr std::chrono::seconds kFinishTime(1);
constexpr size_t kMaxRequestBytes = kMaxBodyBytes + 64 * 1024;

}  // namespace

Connection::Connection(int socket, SSL_CTX* tls) : socket_(socket), deadline_(Clock::now() + kRequestTime) {
  if (!tls) return;
  tls_.reset(SSL_new(tls));
  if (!tls_ || SSL_set_fd(tls_.get(), socket) != 1) throw std::runtime_error("cannot start TLS");
  SSL_set_accept_state(tls_.get());  // The first read carries out the handshake.
}

bool Connection::waitToRetry(ssize_t result, short event) {
  if (tls_) {
    const int need = SSL_get_error(tls_.get(), static_cast<int>(result));
    if (need != SSL_ERROR_WANT_READ && need != SSL_ERROR_WANT_WRITE) return false;
    event = need == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
  } else if (result == 0 || (errno != EAGAIN && errno != EINTR)) {
    return false;
  }
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
  pollfd watched{socket_, event, 0};
  return left > 0 && ::poll(&watched, 1, static_cast<int>(left)) > 0;
}

ssize_t Connection::receive() {
  for (;;) {
    const ssize_t count = tls_ ? SSL_read(tls_.get(), buffer_.data(), static_cast<int>(buffer_.size()))
                               : ::recv(socket_, buffer_.data(), buffer_.size(), 0);
    if (count > 0) return count;
    if (!waitToRetry(count, POLLIN)) return -1;
  }
}

ssize_t Connection::read(char* bytes, size_t count) {
  if (unread_.empty()) {
    const ssize_t received = receivedBytes_ < kMaxRequestBytes ? receive() : -1;
    if (received < 0) return -1;
    unread_ = {buffer_.data(), static_cast<size_t>(received)};
    receivedBytes_ += unread_.size();
  }
  const size_t copied = unread_.copy(bytes, count);
  unread_.remove_prefix(copied);
  return static_cast<ssize_t>(copied);
}

ssize_t Connection::write(const char* bytes, size_t count) {
  for (size_t done = 0; done < count;) {
    const ssize_t sent = tls_ ? SSL_write(tls_.get(), bytes + done, static_cast<int>(count - done))
                              : ::send(socket_, bytes + done, count - done, MSG_NOSIGNAL);
    if (sent > 0) {
      done += static_cast<size_t>(sent);
    } else if (!waitToRetry(sent, POLLOUT)) {
      return -1;
    }
  }
  return static_cast<ssize_t>(count);
}

void Connection::finish() {
  if (tls_) SSL_shutdown(tls_.get());
  tls_.reset();
  ::shutdown(socket_, SHUT_WR);
  deadline_ = Clock::now() + kFinishTime;
  while (receive() > 0 && Clock::now() < deadline_) continue;
}

}  // namespace vigil::cloud
