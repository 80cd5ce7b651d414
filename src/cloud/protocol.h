// What the service is asked and what it answers, whether the words travel over HTTP or stay inside
// the game's process. docs/cloud.md lists the requests.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace vigil::cloud {

constexpr size_t kMaxBodyBytes = 512 * 1024;
constexpr size_t kMaxAccountBytes = 1024 * 1024;

enum Status : int {
  kNoAnswer = 0,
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
};

struct Request {
  std::string method;
  std::string path;
  std::string body{};
  std::string token{};
  std::string ifMatch{};
};

struct Response {
  int status = kOk;
  std::string body{};
  std::string etag{};
};

// An answer that carries a reason in place of a value.
Response failure(int status, const std::string& reason);

// Thrown to turn a request down. Whatever the request has changed so far is rolled back.
struct Refusal : std::runtime_error {
  Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}
  Status status;
};

}  // namespace vigil::cloud
