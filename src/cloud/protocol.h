// What the service is asked and what it answers, whether the words travel over HTTP or stay inside
// the game's process. docs/cloud.md lists the requests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vigil::cloud {

constexpr size_t kMaxBodyBytes = 512 * 1024;
constexpr size_t kMaxAccountBytes = 1024 * 1024;

enum Status : int {
  kOk = 200,
  kBadRequest = 400,
  kUnauthorized = 401,
  kForbidden = 403,
  kNotFound = 404,
  kMethodNotAllowed = 405,
  kConflict = 409,
  kPreconditionFailed = 412,
  kTooLarge = 413,
  kUnsupportedMediaType = 415,
  kTooManyRequests = 429,
  kUnavailable = 503,
  kInsufficientStorage = 507,
};

struct Request {
  std::string method;
  std::string path;
  std::string body{};
  std::string token{};
  std::string ifMatch{};
  // Who sent it, as the limits for each peer see it; empty for a request from inside the process,
  // to which they do not apply.
  std::string peer{};
};

struct Response {
  int status = kOk;
  std::string body{};
  std::string etag{};
  // When not 0, the seconds to wait before asking again.
  int64_t retryAfterSeconds = 0;
};

// An answer that carries a reason in place of a value.
Response failure(int status, const std::string& reason, int64_t retryAfterSeconds = 0);

// Thrown to turn a request down. Whatever the request has changed so far is rolled back.
struct Refusal : std::runtime_error {
  Refusal(Status status, const std::string& reason, int64_t retryAfterSeconds = 0)
      : std::runtime_error(reason), status(status), retryAfterSeconds(retryAfterSeconds) {}
  Status status;
  int64_t retryAfterSeconds;
};

// A refusal for one who must wait `waitMs` milliseconds, told in whole seconds.
Refusal tooSoon(const std::string& reason, int64_t waitMs);

}  // namespace vigil::cloud
