// The way from a device to a server from another loopback address, which stands for another peer, and where chosen
// requests can be lost.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vigil {

class FlakyLink {
 public:
  using Choice = std::function<bool(const std::string& method, const std::string& path)>;

  // Carries requests to `server` from a free port of `address`.
  explicit FlakyLink(const std::string& server, const std::string& address = "127.0.0.2");
  ~FlakyLink();

  const std::string& url() const { return url_; }
  // The requests that it chooses are answered with a gateway's error and never reach the server.
  void lose(Choice which);
  // The requests that it chooses are refused with `status`, and `retryAfter` when it is not empty, as
  // a busy server would refuse them, and never reach the server.
  void refuse(Choice which, int status, const std::string& retryAfter = "");
  // The connections that the device has opened to it so far.
  size_t connections() const;

 private:
  struct Relay;
  std::unique_ptr<Relay> relay_;
  std::string url_;
};

}  // namespace vigil
