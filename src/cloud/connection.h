// One accepted socket, plain or with TLS, as a stream with a budget: however slowly or endlessly the
// peer sends, it gets only so many seconds and so many bytes, and an answer that it stops reading
// is given up. It keeps the phase that the server sees up to date.
#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

#include "cloud/connection_state.h"
#include "cloud/http_gateway.h"

namespace vigil::cloud {

class Connection final : public httplib::Stream, public RequestProgress {
 public:
  // The socket must be non-blocking and stays the caller's to close. `tls` is null for plain HTTP.
  Connection(ConnectionState& state, SSL_CTX* tls);

  // Ends the answer and lets the peer finish, since closing on unread input could destroy it. An
  // answer that could not be delivered is dropped with a reset instead, which frees its buffers.
  void finish();

  ssize_t read(char* bytes, size_t count) override;
  ssize_t write(const char* bytes, size_t count) override;
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string&, int& port) const override { port = 0; }
  socket_t socket() const override { return state_.socket; }

  void headersRead() override;
  bool requestRead() override;

 private:
  using Clock = std::chrono::steady_clock;

  ssize_t receive();
  // After a transfer that returned `result`: waits, until `limit` at most, for when it is worth
  // trying again, if it ever is.
  bool waitToRetry(ssize_t result, short event, Clock::time_point limit);
  void reset();

  ConnectionState& state_;
  std::unique_ptr<SSL, decltype(&SSL_free)> tls_{nullptr, SSL_free};
  Clock::time_point deadline_;
  bool abandoned_ = false;
  bool readingBody_ = false;
  size_t receivedBytes_ = 0;
  std::array<char, 16 * 1024> buffer_;
  std::string_view unread_;
};

}  // namespace vigil::cloud
