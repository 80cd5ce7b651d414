// The blocking half of the cloud client: holds the tokens, renews them when they have expired, asks
// once more when a busy server says when to, and turns answers into values. Every operation throws
// std::runtime_error with the reason of a failure.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/cloud/cloud_client.h"
#include "platform/cloud/transport.h"

namespace vigil {

class CloudSession {
 public:
  // Waits for so many milliseconds, or returns false when the wait is cut short.
  using Pause = std::function<bool(int64_t ms)>;
  // The longest that a server may have the client wait before it asks again.
  static constexpr int64_t kMaxRetryWaitMs = 3000;

  // With no transport there is no network, and everything fails.
  CloudSession(std::unique_ptr<Transport> transport, Pause pause)
      : transport_(std::move(transport)), pause_(std::move(pause)) {}

  // The device's time for the requests that follow.
  void setTime(int64_t nowMs) { nowMs_ = nowMs; }
  void requireNetwork() const;

  CloudUser signIn(const cloud::Request& request);
  void signOut();

  CloudValue call(const cloud::Request& request);
  void transact(const std::string& path, const CloudClient::Transaction& change);

 private:
  cloud::Response send(const cloud::Request& request);
  cloud::Response sendSigned(cloud::Request request);

  std::unique_ptr<Transport> transport_;
  Pause pause_;
  int64_t nowMs_ = 0;
  std::string token_;
  std::optional<cloud::Request> renewal_;  // The request that gets a fresh token.
};

// A POST to /auth/`operation` with a record of texts.
cloud::Request authRequest(const std::string& operation, const CloudClient::Changes& texts);

// The JSON text of a record, from its members' names and JSON texts.
std::string recordJson(const CloudClient::Changes& members);

}  // namespace vigil
